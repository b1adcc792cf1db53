// UTF-16 and UTF-8, the one codec of the engine, the tools and the tests; ill-formed input
// becomes U+FFFD.
#pragma once

#include "win/base.h"

#include <string>
#include <string_view>

namespace engine {

// The halves of a surrogate pair: a high one first, then a low one.
inline bool IsHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
inline bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}
inline bool IsSurrogate(char16_t unit) {
    return (unit & 0xF800) == 0xD800;
}

// The units of a text before its null, four a step, where the first three are not it: the
// steps' reads do not wait on each other.
inline std::size_t UnitsBeforeNull(const char16_t* text) {
    for (std::size_t length = 0;; length += 4) {
        if (text[length] == 0) {
            return length;
        }
        if (text[length + 1] == 0) {
            return length + 1;
        }
        if (text[length + 2] == 0) {
            return length + 2;
        }
        if (text[length + 3] == 0) {
            return length + 3;
        }
    }
}

// Longest UTF-8 form of one code point.
const std::size_t kMostUtf8Bytes = 4;

// The code point at text[i], a surrogate pair taken whole and a unit of a broken one as
// U+FFFD; i moves past what it took.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);
// The code point in UTF-8 at `at`; returns the end of its bytes.
char* PutUtf8(char32_t c, char* at);

std::string ToUtf8(const std::u16string& text);
std::string ToUtf8(const WCHAR* text);
std::u16string FromUtf8(const std::string& text);
// Decodes onto the end of out; false when some of the text was ill-formed.
bool AppendFromUtf8(std::string_view text, std::u16string& out);

} // namespace engine
