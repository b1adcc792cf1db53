// UTF-8 and Windows' UTF-16 wchar_t text, where the engine and the tool meet the system.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

} // namespace engine
