#include <windows.h>

namespace {

WCHAR FoldAscii(WCHAR c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<WCHAR>(c - u'A' + u'a') : c;
}

} // namespace

// Four units a step, where the first three are not the null: the steps' reads do not wait on
// each other.
std::size_t wcslen(const WCHAR* text) {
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

int _wcsnicmp(const WCHAR* left, const WCHAR* right, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int difference = FoldAscii(left[i]) - FoldAscii(right[i]);
        if (difference != 0 || left[i] == 0) {
            return difference;
        }
    }
    return 0;
}

int _wcsicmp(const WCHAR* left, const WCHAR* right) {
    return _wcsnicmp(left, right, static_cast<std::size_t>(-1));
}
