#include "RegistryReads.h"

#include "ports/PortList.h"

namespace scan {
namespace {

// Windows keeps key names to 255 characters.
const DWORD kKeyNameUnits = 256;

} // namespace

SubkeyRead ReadSubkeyName(HKEY parent, DWORD index, std::u16string& name) {
    WCHAR units[kKeyNameUnits];
    DWORD count = kKeyNameUnits;
    const LONG result = RegEnumKeyExW(parent, index, units, &count, NULL, NULL, NULL, NULL);
    if (result == ERROR_MORE_DATA) {
        return SubkeyRead::kNameTooLong;
    }
    if (result != ERROR_SUCCESS || count >= kKeyNameUnits) {
        return SubkeyRead::kEnd;
    }
    name.assign(units, count);
    return SubkeyRead::kNamed;
}

LONG OpenSubkey(HKEY parent, const std::u16string& name, RegistryKey& key) {
    HKEY opened = NULL;
    const LONG result = RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &opened);
    if (result == ERROR_SUCCESS) {
        key.Hold(opened);
    }
    return result;
}

std::optional<DWORD> ReadDword(HKEY key, LPCWSTR name) {
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<LPBYTE>(&value), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || bytes != sizeof value) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::u16string> ReadSz(HKEY key, LPCWSTR name) {
    DWORD type = REG_NONE;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    return ReadAsText(key, name);
}

std::optional<std::u16string> ReadAsText(HKEY key, LPCWSTR name) {
    Text text;
    if (PortList::QueryStringValue(key, name, text) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::u16string(text.Get(), text.Length());
}

} // namespace scan
