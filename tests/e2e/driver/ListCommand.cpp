// list: the column headers, then one line per row, cells separated by tabs, each cell whole.
// With --escaped, each control character of a cell (C0, DEL and C1) is written as \xNN and
// each unseen formatting character (bidi controls and marks, zero-width characters, line and
// paragraph separators) as \uXXXX, as tavrino-scan prints a line, so that a cell's tab, line
// break, terminal sequence or reordering shows as such and the line reads one way.

#include "Commands.h"
#include "Console.h"
#include "ListLookup.h"

namespace driver {

namespace {

bool IsControl(wchar_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

bool IsUnseenFormatting(wchar_t unit) {
    return unit == 0x061C || (unit >= 0x200B && unit <= 0x200F) ||
           (unit >= 0x2028 && unit <= 0x202E) || (unit >= 0x2060 && unit <= 0x2069) ||
           unit == 0xFEFF;
}

std::wstring Escaped(const std::wstring& text) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t unit : text) {
        if (IsControl(unit)) {
            escaped += {L'\\', L'x', kDigits[unit >> 4], kDigits[unit & 0xF]};
        } else if (IsUnseenFormatting(unit)) {
            escaped += {L'\\',
                        L'u',
                        kDigits[unit >> 12],
                        kDigits[(unit >> 8) & 0xF],
                        kDigits[(unit >> 4) & 0xF],
                        kDigits[unit & 0xF]};
        } else {
            escaped += unit;
        }
    }
    return escaped;
}

std::wstring TabSeparated(const std::vector<std::wstring>& cells, bool escaped) {
    std::wstring line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += L'\t';
        }
        line += escaped ? Escaped(cells[i]) : cells[i];
    }
    return line;
}

} // namespace

int List(const Arguments& arguments) {
    const bool escaped = arguments.size() == 3 && arguments[2] == L"--escaped";
    if (arguments.size() == 3 && !escaped) {
        e2e::PrintErrorLine(L"list: the only option is --escaped, not " + arguments[2]);
        return kBadArguments;
    }
    ListContents contents;
    const int status = ReadListOfWindow(arguments[0], arguments[1], contents);
    if (status != kDone) {
        return status;
    }
    std::vector<std::wstring> headers;
    for (const ListColumn& column : contents.columns) {
        headers.push_back(column.text);
    }
    e2e::PrintLine(TabSeparated(headers, escaped));
    for (const auto& row : contents.rows) {
        e2e::PrintLine(TabSeparated(row, escaped));
    }
    return kDone;
}

} // namespace driver
