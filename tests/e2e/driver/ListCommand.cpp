// list: the column headers, then one line per row, cells separated by tabs.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "ListReader.h"

namespace driver {

namespace {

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

int List(const Arguments& arguments) {
    const auto controlId = ParseNumber(arguments[1]);
    if (!controlId) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    HWND list = GetDlgItem(window, static_cast<int>(*controlId));
    if (list == nullptr) {
        e2e::PrintErrorLine(L"the window has no control " + arguments[1]);
        return kFailed;
    }
    const auto contents = ReadListControl(list);
    if (!contents) {
        e2e::PrintErrorLine(L"cannot read the list control across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    e2e::PrintLine(TabSeparated(contents->columns));
    for (const auto& row : contents->rows) {
        e2e::PrintLine(TabSeparated(row));
    }
    return kDone;
}

} // namespace driver
