// The scan's result as the tool prints it.
#pragma once

#include "ports/PortList.h"

#include <ostream>

namespace scan {

enum class LineOrder { kFound, kTable };

// One line per entry, PORT<TAB>DESCRIPTION in UTF-8. kTable orders them as the program's
// table does (TableOrder.h), equal names in the order found.
void PrintPortLines(const PortList& list, LineOrder order, std::ostream& out);

} // namespace scan
