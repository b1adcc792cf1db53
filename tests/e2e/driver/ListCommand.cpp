// list: the column headers, then one line per row, cells separated by tabs.

#include "Commands.h"
#include "Console.h"
#include "ListLookup.h"

namespace driver {

namespace {

// The tab goes before each cell but the first, so the cells a, empty, c give a, two tabs, c: an
// empty cell keeps its place in the line.
std::wstring TabSeparated(const std::vector<std::wstring>& cells) {
    std::wstring line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += L'\t';
        }
        line += cells[i];
    }
    return line;
}

} // namespace

// The whole list is read before the first line is printed, so a read that fails halfway leaves no
// partial output, only its status as the exit code.
int List(const Arguments& arguments) {
    ListContents contents;
    const int status = ReadListOfWindow(arguments[0], arguments[1], contents);
    if (status != kDone) {
        return status;
    }
    std::vector<std::wstring> headers;
    for (const ListColumn& column : contents.columns) {
        headers.push_back(column.text);
    }
    e2e::PrintLine(TabSeparated(headers));
    for (const auto& row : contents.rows) {
        e2e::PrintLine(TabSeparated(row));
    }
    return kDone;
}

} // namespace driver
