// registry-values: every value of a key of the prefix's registry as its bytes, so that a case
// sees exactly what an import stored, whatever the type or the data.

#include "Commands.h"
#include "Console.h"
#include "Format.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace driver {

namespace {

const DWORD kMostNameUnits = 16384;

bool OpenPath(const std::wstring& path, HKEY& key) {
    const std::size_t separator = path.find(L'\\');
    const std::wstring root = path.substr(0, separator);
    const HKEY rootKey = root == L"HKCU"   ? HKEY_CURRENT_USER
                         : root == L"HKLM" ? HKEY_LOCAL_MACHINE
                                           : nullptr;
    const std::wstring below = separator == std::wstring::npos ? L"" : path.substr(separator + 1);
    return rootKey && RegOpenKeyExW(rootKey, below.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
}

// "name" TYPE SIZE bytes, the type in decimal, the bytes in hex without separators.
std::wstring ValueLine(const wchar_t* name, DWORD type, const std::vector<BYTE>& data, DWORD size) {
    std::wstring line =
        e2e::Quoted(name) + L" " + std::to_wstring(type) + L" " + std::to_wstring(size) + L" ";
    for (DWORD i = 0; i < size; ++i) {
        wchar_t byte[4];
        std::swprintf(byte, 4, L"%02x", data[i]);
        line += byte;
    }
    return line;
}

} // namespace

// One line per value of the key named by HKCU\... or HKLM\..., sorted, as ValueLine writes
// them; fails when the key does not open.
int RegistryValues(const Arguments& arguments) {
    HKEY key = nullptr;
    if (!OpenPath(arguments[0], key)) {
        e2e::PrintErrorLine(L"cannot open " + arguments[0]);
        return kFailed;
    }
    std::vector<std::wstring> lines;
    std::vector<wchar_t> name(kMostNameUnits);
    std::vector<BYTE> data;
    for (DWORD index = 0;; ++index) {
        DWORD nameUnits = kMostNameUnits;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValueW(key, index, name.data(), &nameUnits, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS) {
            break;
        }
        data.assign(size + 1, 0);
        nameUnits = kMostNameUnits;
        RegEnumValueW(key, index, name.data(), &nameUnits, nullptr, &type, data.data(), &size);
        lines.push_back(ValueLine(name.data(), type, data, size));
    }
    RegCloseKey(key);
    std::sort(lines.begin(), lines.end());
    for (const std::wstring& line : lines) {
        e2e::PrintLine(line);
    }
    return kDone;
}

} // namespace driver
