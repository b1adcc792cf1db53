// The drivers below HKEY_LOCAL_MACHINE\Drivers\BuiltIn that the device manager loads at boot.
#pragma once

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace scan {

const WCHAR kBuiltInDriversPath[] = u"Drivers\\BuiltIn";

struct BuiltInDriver {
    std::u16string keyName; // as the subkey enumeration gave it
    std::optional<DWORD> order;
    std::optional<DWORD> index;
    std::u16string prefix; // empty when there is none
};

// Each direct subkey with a non-empty REG_SZ "Dll" and without the no-load flag 0x4 in its
// REG_DWORD "Flags", in the order they load: ascending REG_DWORD "Order", those without one
// last, ties in the order of the subkey enumeration (by name). A subkey whose name is too long
// for the device is not loaded, and notes says so. None when there is no such key.
std::vector<BuiltInDriver> ReadBuiltInDrivers(std::ostream& notes);

} // namespace scan
