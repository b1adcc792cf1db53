// UTF-16 and UTF-8 for the host's tools and tests; ill-formed input becomes U+FFFD.
#pragma once

#include "win/base.h"

#include <string>
#include <string_view>

namespace host {

std::string ToUtf8(const std::u16string& text);
std::string ToUtf8(const WCHAR* text);
std::u16string FromUtf8(const std::string& text);
// Decodes onto the end of out; false when some of the text was ill-formed.
bool AppendFromUtf8(std::string_view text, std::u16string& out);

} // namespace host
