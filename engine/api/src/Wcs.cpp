/*
 * Measures and compares 16-bit strings; both comparisons run through one loop that folds case unit
 * by unit.
 */
#include "engine/Utf.h"

#include <windows.h>

namespace {

WCHAR FoldAscii(WCHAR c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<WCHAR>(c - u'A' + u'a') : c;
}

} // namespace

std::size_t wcslen(const WCHAR* text) {
    return engine::UnitsBeforeNull(text);
}

int _wcsnicmp(const WCHAR* left, const WCHAR* right, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int difference = FoldAscii(left[i]) - FoldAscii(right[i]);
        // With no difference, a null on the left is one on the right too, so neither string is
        // read past its end.
        if (difference != 0 || left[i] == 0) {
            return difference;
        }
    }
    return 0;
}

int _wcsicmp(const WCHAR* left, const WCHAR* right) {
    // The cast gives the largest size_t, leaving a difference or the null to end the loop.
    return _wcsnicmp(left, right, static_cast<std::size_t>(-1));
}
