// How the test tools write numbers and texts, so that expected output reads plainly.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

// 0x0000ABCD: eight digits, upper case.
std::wstring Hex32(unsigned long value);

// 0xABCD: four digits, upper case.
std::wstring Hex16(unsigned value);

// "text" with \", \\, \0, \t, \r, \n and \xHHHH for other control characters.
std::wstring Quoted(std::wstring_view text);

} // namespace e2e
