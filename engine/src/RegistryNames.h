// Names of keys and values as Windows compares them: without regard to letter case, folded to
// upper case (ASCII and Latin-1 letters).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::registry {

inline char16_t FoldName(char16_t c) {
    const bool asciiLower = c >= u'a' && c <= u'z';
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;
    return asciiLower || latin1Lower ? static_cast<char16_t>(c - 0x20) : c;
}

// Below, equal to or above zero as left sorts before, with or after right.
int CompareNames(std::u16string_view left, std::u16string_view right);
// Most names are asked for as they were made: alike unit for unit, they need no folding.
inline bool SameName(std::u16string_view left, std::u16string_view right) {
    return left.size() == right.size() &&
           (std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) == 0 ||
            CompareNames(left, right) == 0);
}
// Alike for names that are the same.
std::uint32_t HashName(std::u16string_view name);

} // namespace engine::registry
