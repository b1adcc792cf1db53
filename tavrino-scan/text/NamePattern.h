// --match: a shell-style pattern on port names, letter case ignored as the registry ignores it
// in names: * any run, ? any one character, [abc], [a-z] and [!abc] one of a set, and a
// backslash takes the next character as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scan {

// A --match pattern as the command line gave it, for messages, and in the units it matches.
struct NamePattern {
    std::string given;
    std::u16string units;
};

// A pattern takes at most this many UTF-16 units, as many as a key name on the device: the
// match costs the pattern's length times the name's.
const std::size_t kMostPatternUnits = 255;

// Why the pattern is malformed (a '[' whose set has no end, a backslash at its end); empty
// when it is not.
std::string PatternFault(std::u16string_view pattern);

// A malformed pattern takes its faulty part as it stands. In time of the pattern's length
// times the name's.
bool MatchesPattern(std::u16string_view pattern, std::u16string_view name);

} // namespace scan
