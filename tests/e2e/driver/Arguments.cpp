/*
 * Turns command-line words into numbers and window handles for the driver's commands, reporting
 * malformed numbers and missing windows on the console.
 */
#include "Arguments.h"

#include "Console.h"

#include <cerrno>
#include <cwchar>

namespace driver {

std::optional<unsigned long> ParseNumber(const std::wstring& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    wchar_t* end = nullptr;
    // wcstoul signals overflow through errno but never clears it, so an older error would reject a
    // good number.
    errno = 0;
    const unsigned long value = std::wcstoul(text.c_str(), &end, 0);
    if (errno != 0 || *end != L'\0') {
        e2e::PrintErrorLine(L"not a number: " + text);
        return std::nullopt;
    }
    return value;
}

HWND FindWindowTitled(const std::wstring& title) {
    HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        e2e::PrintErrorLine(L"no window titled \"" + title + L"\"");
    }
    return window;
}

} // namespace driver
