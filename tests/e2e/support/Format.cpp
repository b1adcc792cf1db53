/*
 * Renders numbers as fixed-width hex and texts as quoted, escaped strings that stay on one line.
 */
#include "Format.h"

#include <cwchar>

namespace e2e {

std::wstring Hex32(unsigned long value) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", value);
    return text;
}

std::wstring Hex16(unsigned value) {
    wchar_t text[8];
    // The mask keeps the text within its buffer: 0x12345 becomes 0x2345, seven units with the
    // terminator.
    std::swprintf(text, 8, L"0x%04X", value & 0xFFFFu);
    return text;
}

namespace {

std::wstring Escaped(wchar_t c) {
    switch (c) {
    case L'"':
        return L"\\\"";
    case L'\\':
        return L"\\\\";
    case L'\0':
        return L"\\0";
    case L'\t':
        return L"\\t";
    case L'\r':
        return L"\\r";
    case L'\n':
        return L"\\n";
    default:
        break;
    }
    // Control characters without a short form end here: 0x1B becomes \x001B. Everything from 0x20
    // up, beyond ASCII too, passes unchanged.
    if (c < 0x20) {
        wchar_t text[8];
        std::swprintf(text, 8, L"\\x%04X", static_cast<unsigned>(c));
        return text;
    }
    return std::wstring(1, c);
}

} // namespace

std::wstring Quoted(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (wchar_t c : text) {
        quoted += Escaped(c);
    }
    quoted += L'"';
    return quoted;
}

} // namespace e2e
