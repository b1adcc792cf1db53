// The scan's result as the tool prints it: the ports the filters pass, in the order asked for,
// in the format asked for.
#pragma once

#include "ScanOptions.h"

#include "ports/PortList.h"

#include <ostream>

namespace scan {

// Without --table in the order found; with it as the program's table orders them
// (TableOrder.h), equal names in the order found.
void PrintPorts(const PortList& list, const ScanOptions& options, std::ostream& out);

} // namespace scan
