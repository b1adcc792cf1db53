// columns: one line per column of a list control, with what sets its look: the header
// text, the width in pixels and the LVCFMT_ flags.

#include "Commands.h"
#include "Console.h"
#include "Format.h"
#include "ListLookup.h"

namespace driver {

// Prints "Port<TAB>80<TAB>0x0000".
int Columns(const Arguments& arguments) {
    ListContents contents;
    const int status = ReadListOfWindow(arguments[0], arguments[1], contents);
    if (status != kDone) {
        return status;
    }
    for (const ListColumn& column : contents.columns) {
        e2e::PrintLine(column.text + L'\t' + std::to_wstring(column.width) + L'\t' +
                       e2e::Hex16(static_cast<unsigned>(column.format)));
    }
    return kDone;
}

} // namespace driver
