// The C library's wide-string functions, for the engine's 16-bit WCHAR.
#pragma once

#include "win/base.h"

std::size_t wcslen(const WCHAR* text);
// Folds only A-Z, as the C locale of the device's runtime does.
int _wcsicmp(const WCHAR* left, const WCHAR* right);
int _wcsnicmp(const WCHAR* left, const WCHAR* right, std::size_t count);
