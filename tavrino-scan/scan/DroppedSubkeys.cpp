/*
 * Explains on the notes stream why the port scan ended early at a subkey with a long name. It acts
 * only on ERROR_MORE_DATA, reads the same index again with a large buffer, and counts the subkeys
 * behind it. If that second read fails, there is no note.
 */
#include "scan/DroppedSubkeys.h"

#include "text/TextEscapes.h"

#include "engine/Utf.h"

#include "ports/RegistryPaths.h"

#include <vector>

namespace scan {
namespace {

// The longest name a key may have here, and a null.
const DWORD kAnyNameUnits = 16384;

// The subkeys from index on, however long their names.
DWORD CountFrom(HKEY section, DWORD index) {
    DWORD count = 0;
    for (;; ++count) {
        // One unit cannot hold a name and its null, so an existing subkey answers ERROR_MORE_DATA
        // and counts without being read.
        WCHAR probe[1];
        DWORD probeUnits = 1;
        const LONG probed =
            RegEnumKeyExW(section, index + count, probe, &probeUnits, NULL, NULL, NULL, NULL);
        if (probed != ERROR_SUCCESS && probed != ERROR_MORE_DATA) {
            return count;
        }
    }
}

} // namespace

void NoteSubkeysTheScanDrops(LPCWSTR path, HKEY section, DWORD index, LONG result,
                             std::ostream& notes) {
    if (result != ERROR_MORE_DATA) {
        return;
    }
    std::vector<WCHAR> name(kAnyNameUnits);
    DWORD units = kAnyNameUnits;
    if (RegEnumKeyExW(section, index, name.data(), &units, NULL, NULL, NULL, NULL) !=
        ERROR_SUCCESS) {
        return;
    }
    // With five subkeys and the long name at index 2, the probes at 3 and 4 find one each and the
    // probe at 5 ends the count at 2.
    const DWORD after = CountFrom(section, index + 1);
    notes << "tavrino-scan: HKEY_LOCAL_MACHINE\\" << engine::ToUtf8(path)
          << " has a subkey whose name of " << units << " characters is longer than the "
          << kSubkeyNameUnits - 1 << " the port scan takes (\""
          << Printable(std::u16string_view(name.data(), units))
          << "\"): the scan ends there, as on the device, and passes over it and the " << after
          << (after == 1 ? " subkey" : " subkeys") << " after it\n";
}

} // namespace scan
