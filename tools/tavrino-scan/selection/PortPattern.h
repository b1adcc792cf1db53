// --match: a shell-style pattern on port names, letter case ignored as the registry ignores it
// in names: * any run, ? any one character, [abc], [a-z] and [!abc] one of a set, and a
// backslash takes the next character as it stands.
#pragma once

#include <cstddef>
#include <string_view>

namespace scan {

// A pattern takes at most this many UTF-16 units, as many as a key name on the device: the
// match costs the pattern's length times the name's.
const std::size_t kMostPatternUnits = 255;

// In time of the pattern's length times the name's.
bool MatchesPattern(std::u16string_view pattern, std::u16string_view name);

} // namespace scan
