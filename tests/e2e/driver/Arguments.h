// Reading the driver's command-line arguments.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace driver {

// Decimal, 0x-prefixed hexadecimal, or a negative decimal taken as its 32-bit pattern.
std::optional<unsigned long> ParseNumber(const std::wstring& text);

// The top-level window with exactly this title, or null (reported on standard error).
HWND FindWindowTitled(const std::wstring& title);

} // namespace driver
