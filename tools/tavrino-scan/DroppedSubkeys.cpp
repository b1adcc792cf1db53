/*
 * Repeats the port scan's walk of two sections to find where an overlong subkey name ends it.
 * NoteSection then reads that name with a larger buffer, counts the subkeys behind it and writes
 * one line.
 */
#include "DroppedSubkeys.h"

#include "TextEscapes.h"

#include "host/Utf.h"

#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

#include <windows.h>

#include <vector>

namespace scan {
namespace {

// The longest name a key may have here, and a null.
const DWORD kAnyNameUnits = 16384;

void NoteSection(LPCWSTR section, std::ostream& notes) {
    RegistryKey keys;
    if (keys.Open(section) != ERROR_SUCCESS) {
        return;
    }
    WCHAR scanned[kSubkeyNameUnits];
    DWORD first = 0;
    LONG result = ERROR_SUCCESS;
    // Afterwards first is both the count of names that fit and the position of the one that ended
    // the walk.
    while ((result = keys.EnumerateSubkey(first, scanned)) == ERROR_SUCCESS) {
        ++first;
    }
    // Any other result means that no overlong name ended the walk, so there is nothing to tell.
    if (result != ERROR_MORE_DATA) {
        return;
    }
    std::vector<WCHAR> name(kAnyNameUnits);
    DWORD units = kAnyNameUnits;
    if (RegEnumKeyExW(keys.Get(), first, name.data(), &units, NULL, NULL, NULL, NULL) !=
        ERROR_SUCCESS) {
        return;
    }
    DWORD after = 0;
    for (;;) {
        WCHAR probe[1];
        DWORD probeUnits = 1;
        // The name is not wanted, only whether a subkey is there, so ERROR_MORE_DATA counts as a
        // hit. With first at 3 of 6 subkeys, positions 4 and 5 answer and 6 ends the loop: after
        // is 2.
        const LONG probed = RegEnumKeyExW(keys.Get(), first + 1 + after, probe, &probeUnits, NULL,
                                          NULL, NULL, NULL);
        if (probed != ERROR_SUCCESS && probed != ERROR_MORE_DATA) {
            break;
        }
        ++after;
    }
    notes << "tavrino-scan: HKEY_LOCAL_MACHINE\\" << host::ToUtf8(section)
          << " has a subkey whose name of " << units << " characters is longer than the "
          << kSubkeyNameUnits - 1 << " the port scan takes (\""
          << Printable(std::u16string_view(name.data(), units))
          << "\"): the scan ends there, as on the device, and passes over it and the " << after
          << (after == 1 ? " subkey" : " subkeys") << " after it\n";
}

} // namespace

void NoteSubkeysTheScanDrops(std::ostream& notes) {
    NoteSection(kActiveDriversPath, notes);
    NoteSection(kBluetoothPortsPath, notes);
}

} // namespace scan
