// Accelerator tables: each entry as stored (its flags with the end mark), then whether the
// platform loads the same keys and commands from it.

#include "Format.h"
#include "Report.h"
#include "ResourceData.h"

#include <vector>

namespace probe {

namespace {

// Marks the last entry of a stored table. It is no part of the key's meaning, so it is masked off
// before flags are compared: stored 0x8B compares as 0x0B.
constexpr WORD kEndMark = 0x80;

// One entry as a program file stores it.
struct StoredAccelerator {
    WORD flags;
    WORD key;
    WORD command;
    // Brings the entry to eight bytes, the step by which the resource is read; a table of 24 bytes
    // holds three entries.
    WORD padding;
};

// Letters A to Z and digits print as themselves, other codes through Hex16: 0x41 gives A, 0x70
// does not.
std::wstring Key(WORD key) {
    const bool plain = (key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9');
    return plain ? std::wstring(1, static_cast<wchar_t>(key)) : e2e::Hex16(key);
}

// Copies the table the platform has loaded and compares it with the stored entries, in order. A
// table that does not load counts as different.
bool SameAsLoaded(HMODULE program, WORD id, const StoredAccelerator* stored, DWORD count) {
    HACCEL table = LoadAcceleratorsW(program, MAKEINTRESOURCEW(id));
    if (table == nullptr) {
        return false;
    }
    // With a null buffer the call returns the number of entries, which sizes the vector for the
    // second call.
    std::vector<ACCEL> loaded(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
    CopyAcceleratorTableW(table, loaded.data(), static_cast<int>(loaded.size()));
    DestroyAcceleratorTable(table);
    // The counts must agree before the loop, which indexes both arrays by the stored count.
    if (loaded.size() != count) {
        return false;
    }
    for (DWORD i = 0; i < count; ++i) {
        if (loaded[i].fVirt != (stored[i].flags & ~kEndMark) || loaded[i].key != stored[i].key ||
            loaded[i].cmd != stored[i].command) {
            return false;
        }
    }
    return true;
}

void ReportTable(HMODULE program, WORD id) {
    const std::wstring prefix = L"accelerators " + std::to_wstring(id) + L" ";
    const auto bytes = LoadResourceBytes(program, RT_ACCELERATOR, MAKEINTRESOURCEW(id));
    if (!bytes) {
        Line(prefix + L"cannot be loaded");
        return;
    }
    const auto* entries = reinterpret_cast<const StoredAccelerator*>(bytes->data);
    const DWORD count = bytes->size / sizeof(StoredAccelerator);
    for (DWORD i = 0; i < count; ++i) {
        Line(prefix + L"entry " + std::to_wstring(i + 1) + L" key " + Key(entries[i].key) +
             L" flags " + e2e::Hex16(entries[i].flags) + L" command " +
             std::to_wstring(entries[i].command));
    }
    Line(prefix + (SameAsLoaded(program, id, entries, count) ? L"loads the same entries"
                                                             : L"loads other entries"));
}

} // namespace

void ReportAccelerators(HMODULE program) {
    for (WORD id : ResourceNumbers(program, RT_ACCELERATOR, L"accelerators")) {
        ReportTable(program, id);
    }
}

} // namespace probe
