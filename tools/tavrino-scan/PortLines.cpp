/*
 * Prints a port list as tab-separated lines, in the list's order or sorted as a table. InOrder
 * arranges pointers to the entries, and Printable makes each text fit on its line.
 */
#include "PortLines.h"

#include "TableOrder.h"

#include "host/Utf.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace scan {
namespace {

// A control character in a registry text would break the line format: show it as \xNN.
std::string Printable(LPCWSTR text) {
    std::u16string shown;
    for (const WCHAR* unit = text; *unit; ++unit) {
        // A tab in a description becomes \x09 and cannot pass for the column separator.
        if (*unit < 0x20 || *unit == 0x7F) {
            // Units escaped here are at most 0x7F, so the escape is four characters and a null.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(*unit));
            shown += host::FromUtf8(escape);
        } else {
            shown += *unit;
        }
    }
    return host::ToUtf8(shown);
}

// The pointers lead into the list, which must stay unchanged while they are used.
std::vector<const PortEntry*> InOrder(const PortList& list, LineOrder order) {
    std::vector<const PortEntry*> entries;
    for (UINT i = 0; i < list.GetCount(); ++i) {
        entries.push_back(&list.GetAt(i));
    }
    if (order == LineOrder::kTable) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const PortEntry* left, const PortEntry* right) {
                             return ComesBeforeInTable(left->PortName.Get(), right->PortName.Get());
                         });
    }
    return entries;
}

} // namespace

void PrintPortLines(const PortList& list, LineOrder order, std::ostream& out) {
    for (const PortEntry* entry : InOrder(list, order)) {
        out << Printable(entry->PortName.Get()) << '\t' << Printable(entry->Description.Get())
            << '\n';
    }
}

} // namespace scan
