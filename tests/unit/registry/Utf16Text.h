// .reg text as UTF-16LE files hold it: the byte order mark, then two bytes a unit.
#pragma once

#include <string>

inline std::string Utf16Le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
