/*
 * Converts text between UTF-8 and UTF-16, each way in two calls: the first measures, the second
 * fills a string of that size.
 */
#include "engine/WideText.h"

#include <windows.h>

namespace engine {

// Ill-formed input becomes U+FFFD, as the engine's own decoding does.
std::wstring WideFromUtf8(std::string_view text) {
    // The system call fails on a length of zero, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // With the length given, no terminator is counted or written, and zeros inside the text are
    // kept.
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

} // namespace engine
