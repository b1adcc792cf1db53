// UTF-16 and UTF-8 for tests and tools; ill-formed input becomes U+FFFD.
#pragma once

#include "win/base.h"

#include <string>

namespace fake {

std::string ToUtf8(const std::u16string& text);
std::string ToUtf8(const WCHAR* text);
std::u16string FromUtf8(const std::string& text);

} // namespace fake
