/*
 * Turns the registry's list of built-in drivers into a vector in load order. Subkeys are filtered
 * and their values copied during the enumeration, and the sort comes last.
 */
#include "boot/BuiltInDrivers.h"

#include "reads/RegistryReads.h"

#include "ports/ScanRegistry.h"

#include <algorithm>

namespace scan {
namespace {

const DWORD kNoLoadFlag = 0x4;

bool IsLoaded(HKEY driver) {
    const std::optional<std::u16string> dll = ReadSz(driver, u"Dll");
    // Missing flags count as 0, so that driver loads. Flags of 0x6 contain the bit 0x4 and keep it
    // out; 0x2 does not.
    return dll && !dll->empty() && (ReadDword(driver, u"Flags").value_or(0) & kNoLoadFlag) == 0;
}

bool LoadsBefore(const BuiltInDriver& left, const BuiltInDriver& right) {
    // Two drivers without an order compare equal, as a strict ordering needs; order 5 goes before
    // none, never the reverse.
    return left.order && (!right.order || *left.order < *right.order);
}

} // namespace

std::vector<BuiltInDriver> ReadBuiltInDrivers(std::ostream& notes) {
    std::vector<BuiltInDriver> drivers;
    RegistryKey builtIn;
    if (builtIn.Open(kBuiltInDriversPath) != ERROR_SUCCESS) {
        return drivers;
    }
    const std::size_t tooLong =
        ForEachSubkey(builtIn.Get(), [&drivers](const std::u16string& name, HKEY driver) {
            if (IsLoaded(driver)) {
                drivers.push_back(BuiltInDriver{name, ReadDword(driver, u"Order"),
                                                ReadDword(driver, u"Index"),
                                                ReadSz(driver, u"Prefix").value_or(u"")});
            }
        });
    for (std::size_t i = 0; i < tooLong; ++i) {
        notes << "tavrino-scan: --boot: a subkey of Drivers\\BuiltIn has a name of more than "
                 "255 characters: not started\n";
    }
    // The sort must be stable, or drivers of equal order would lose the enumeration's order.
    std::stable_sort(drivers.begin(), drivers.end(), LoadsBefore);
    return drivers;
}

} // namespace scan
