// Text out of the test tools: UTF-8 bytes on the standard handles, whatever the console's
// code page, so that the shell that ran the tool under Wine can compare them.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

std::string ToUtf8(std::wstring_view text);

// Writes the text and a line feed.
void PrintLine(std::wstring_view text);
void PrintErrorLine(std::wstring_view text);

} // namespace e2e
