/*
 * Lists the drivers under Drivers\BuiltIn that are to be started, in load order. The subkeys are
 * walked by index to the end, those that IsLoaded accepts are kept, and LoadsBefore orders them
 * once all are read. A missing key gives an empty list and a line on notes.
 */
#include "BuiltInDrivers.h"

#include "RegistryReads.h"

#include <algorithm>

namespace scan {
namespace {

const DWORD kNoLoadFlag = 0x4;

// A driver without Flags counts as having none set, so a non-empty Dll is enough; Flags of 0x6
// keeps it out, 0x2 does not.
bool IsLoaded(HKEY driver) {
    const std::optional<std::u16string> dll = ReadSz(driver, u"Dll");
    return dll && !dll->empty() && (ReadDword(driver, u"Flags").value_or(0) & kNoLoadFlag) == 0;
}

// Drivers without an Order come after those with one. Two without compare as equal, and so do two
// with the same Order; the stable sort then leaves them as enumerated.
bool LoadsBefore(const BuiltInDriver& left, const BuiltInDriver& right) {
    return left.order && (!right.order || *left.order < *right.order);
}

} // namespace

std::vector<BuiltInDriver> ReadBuiltInDrivers(std::ostream& notes) {
    std::vector<BuiltInDriver> drivers;
    RegistryKey builtIn;
    if (builtIn.Open(kBuiltInDriversPath) != ERROR_SUCCESS) {
        notes << "tavrino-scan: --boot: the files have no HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn: no "
                 "driver to start\n";
        return drivers;
    }
    std::u16string name;
    for (DWORD index = 0;; ++index) {
        const SubkeyRead read = ReadSubkeyName(builtIn.Get(), index, name);
        if (read == SubkeyRead::kEnd) {
            break;
        }
        RegistryKey driver;
        // An overlong name costs only its own subkey: the walk goes on with the next index.
        if (read == SubkeyRead::kNameTooLong) {
            notes << "tavrino-scan: --boot: a subkey of Drivers\\BuiltIn has a name of more than "
                     "255 characters: not started\n";
        } else if (OpenSubkey(builtIn.Get(), name, driver) == ERROR_SUCCESS &&
                   IsLoaded(driver.Get())) {
            drivers.push_back(BuiltInDriver{name, ReadDword(driver.Get(), u"Order"),
                                            ReadDword(driver.Get(), u"Index"),
                                            ReadSz(driver.Get(), u"Prefix").value_or(u"")});
        }
    }
    std::stable_sort(drivers.begin(), drivers.end(), LoadsBefore);
    return drivers;
}

} // namespace scan
