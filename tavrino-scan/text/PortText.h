// The ports' texts as the tool's text functions take them.
#pragma once

#include "ports/Text.h"

#include <string_view>

namespace scan {

// The whole of an entry's text.
inline std::u16string_view ViewOf(const Text& text) {
    return std::u16string_view(text.Get(), text.Length());
}

} // namespace scan
