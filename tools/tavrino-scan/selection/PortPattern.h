// --match: a shell-style pattern on port names, letter case ignored as the device ignores it
// in device names: * any run, ? any one character, [abc], [a-z] and [!abc] one of a set, and a
// backslash takes the next character as it stands.
#pragma once

#include <string_view>

namespace scan {

// In time of the pattern's length times the name's.
bool MatchesPattern(std::u16string_view pattern, std::u16string_view name);

} // namespace scan
