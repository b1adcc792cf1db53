// RegOpenKeyExW as on the device, whose registry skips a backslash at the start of a path:
// some drivers' Key values are written so ("\Drivers\USB\..."). Desktop Win32 refuses them.

#include "DeviceImport.h"

namespace {

using RegOpenKeyExWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);

LONG WINAPI DeviceRegOpenKeyExW(HKEY key, LPCWSTR path, DWORD options, REGSAM access,
                                PHKEY result) {
    static const auto system =
        shell::SystemFunction<RegOpenKeyExWFunction>(L"advapi32.dll", "RegOpenKeyExW");
    if (path != nullptr && path[0] == L'\\') {
        ++path;
    }
    return system(key, path, options, access, result);
}

} // namespace

TAVRINO_DEVICE_IMPORT(RegOpenKeyExW, 20, DeviceRegOpenKeyExW)
