/*
 * Turns a scanned list into plain rows, checking every entry on the way, and compares such rows
 * with a full list. CheckedRows judges an entry only after CheckedText has accepted both its
 * texts. IsPartOf needs no list, just rows in list order.
 */
#include "ScanChecks.h"

#include "FuzzCheck.h"

namespace {

std::u16string CheckedText(const Text& text) {
    const WCHAR* units = text.Get();
    FUZZ_CHECK(units != NULL, "a text of an entry is null");
    // A null inside the text would make wcslen stop short of Length.
    FUZZ_CHECK(wcslen(units) == text.Length(), "a text of an entry does not end at its length");
    return std::u16string(units, text.Length());
}

bool IsBluetoothEntry(const std::u16string& name, const std::u16string& description) {
    return !name.empty() && name.back() == u':' && description == u"Bluetooth";
}

} // namespace

PortRows CheckedRows(const PortList& list) {
    PortRows rows;
    for (UINT i = 0; i < list.GetCount(); ++i) {
        const PortEntry& entry = list.GetAt(i);
        const std::u16string name = CheckedText(entry.PortName);
        const std::u16string description = CheckedText(entry.Description);
        FUZZ_CHECK(BeginsWithCom(name) || IsBluetoothEntry(name, description),
                   "an entry is neither a COM driver port nor a Bluetooth port");
        rows.emplace_back(name, description);
    }
    return rows;
}

// Walks both lists once, in order. With COM1, COM2, COM3 in full, the rows COM1, COM3 pass by
// skipping COM2, while COM3, COM1 fail.
bool IsPartOf(const PortRows& rows, const PortRows& full) {
    std::size_t next = 0;
    for (const auto& [name, description] : rows) {
        while (next < full.size() && !(full[next].first == name &&
                                       (description.empty() || description == full[next].second))) {
            ++next;
        }
        if (next == full.size()) {
            return false;
        }
        // Moves past the matched row, so a port listed twice needs two rows in full.
        ++next;
    }
    return true;
}
