// Reading the registry stand-in back the way a Win32 program would, for the tests' checks.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The opened key, or null when RegOpenKeyExW failed.
inline HKEY OpenOrNull(HKEY parent, const WCHAR* path) {
    HKEY key = NULL;
    return RegOpenKeyExW(parent, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : NULL;
}

struct ValueRead {
    DWORD type;
    std::vector<BYTE> bytes;
    bool operator==(const ValueRead& other) const {
        return type == other.type && bytes == other.bytes;
    }
};

// The value's type and bytes by the size query and the read, or nothing when either failed.
inline std::optional<ValueRead> ReadValue(HKEY key, const WCHAR* name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, NULL, &type, NULL, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<BYTE> bytes(size + 1, 0xCD);
    if (RegQueryValueExW(key, name, NULL, &type, bytes.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    bytes.resize(size);
    return ValueRead{type, bytes};
}

// The value read through a key opened for the purpose, or nothing.
inline std::optional<ValueRead> ReadValue(HKEY root, const WCHAR* path, const WCHAR* name) {
    HKEY key = OpenOrNull(root, path);
    if (!key) {
        return std::nullopt;
    }
    std::optional<ValueRead> value = ReadValue(key, name);
    RegCloseKey(key);
    return value;
}

// A REG_SZ value's text without its terminating null, or nothing.
inline std::optional<std::u16string> ReadString(HKEY key, const WCHAR* name) {
    std::optional<ValueRead> value = ReadValue(key, name);
    if (!value || value->type != REG_SZ || value->bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string text;
    for (std::size_t i = 0; i + 1 < value->bytes.size(); i += 2) {
        text += static_cast<char16_t>(value->bytes[i] | (value->bytes[i + 1] << 8));
    }
    if (text.empty() || text.back() != u'\0') {
        return std::nullopt;
    }
    text.pop_back();
    return text;
}

// The string value read through a key opened for the purpose, or nothing.
inline std::optional<std::u16string> ReadString(HKEY root, const WCHAR* path, const WCHAR* name) {
    HKEY key = OpenOrNull(root, path);
    if (!key) {
        return std::nullopt;
    }
    std::optional<std::u16string> text = ReadString(key, name);
    RegCloseKey(key);
    return text;
}

// The subkey names in the order RegEnumKeyExW hands them out.
inline std::vector<std::u16string> SubkeyNames(HKEY key) {
    std::vector<std::u16string> names;
    for (DWORD index = 0;; ++index) {
        WCHAR name[256];
        DWORD chars = 256;
        if (RegEnumKeyExW(key, index, name, &chars, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) {
            return names;
        }
        names.push_back(name);
    }
}
