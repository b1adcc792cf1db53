#include "TextEscapes.h"

namespace scan {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";
const char kLowerHexDigits[] = "0123456789abcdef";

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The unit at i, or the pair that starts there, in UTF-8; a broken pair's unit as U+FFFD.
// Returns the index of the last unit taken.
std::size_t AppendUtf8(std::u16string_view text, std::size_t i, std::string& out) {
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsSurrogate(text[i])) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (c >> 6)),
                              static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, sizeof bytes);
    } else if (c < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | (c >> 12)),
                              static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, sizeof bytes);
    } else {
        const char bytes[] = {
            static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, sizeof bytes);
    }
    return i;
}

// The ASCII run from i that needs no escape, appended at once; returns where it ends.
template <class Plain>
std::size_t AppendPlainRun(std::u16string_view text, std::size_t i, std::string& out, Plain plain) {
    std::size_t end = i;
    while (end < text.size() && text[end] < 0x80 && plain(text[end])) {
        ++end;
    }
    const std::size_t start = out.size();
    out.resize(start + (end - i));
    for (std::size_t k = i; k < end; ++k) {
        out[start + (k - i)] = static_cast<char>(text[k]);
    }
    return end;
}

} // namespace

void AppendPrintable(std::u16string_view text, std::string& out) {
    const auto plain = [](char16_t unit) { return unit >= 0x20 && unit != 0x7F && unit != u'\\'; };
    for (std::size_t i = AppendPlainRun(text, 0, out, plain); i < text.size();
         i = AppendPlainRun(text, i + 1, out, plain)) {
        const char16_t unit = text[i];
        if (unit == u'\\') {
            out += "\\\\";
        } else if (unit < 0x20 || unit == 0x7F) {
            const char escape[] = {'\\', 'x', kHexDigits[unit >> 4], kHexDigits[unit & 0xF]};
            out.append(escape, sizeof escape);
        } else {
            i = AppendUtf8(text, i, out);
        }
    }
}

std::string Printable(std::u16string_view text) {
    std::string shown;
    AppendPrintable(text, shown);
    return shown;
}

void AppendJsonString(std::u16string_view text, std::string& out) {
    const auto plain = [](char16_t unit) { return unit >= 0x20 && unit != u'"' && unit != u'\\'; };
    out += '"';
    for (std::size_t i = AppendPlainRun(text, 0, out, plain); i < text.size();
         i = AppendPlainRun(text, i + 1, out, plain)) {
        const char16_t unit = text[i];
        const bool pair =
            IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20 || (IsSurrogate(unit) && !pair)) {
            const char escape[] = {'\\',
                                   'u',
                                   kLowerHexDigits[unit >> 12],
                                   kLowerHexDigits[(unit >> 8) & 0xF],
                                   kLowerHexDigits[(unit >> 4) & 0xF],
                                   kLowerHexDigits[unit & 0xF]};
            out.append(escape, sizeof escape);
        } else {
            i = AppendUtf8(text, i, out);
        }
    }
    out += '"';
}

void AppendCsvField(std::u16string_view text, std::string& out) {
    const bool quoted = text.find_first_of(u",\"\r\n") != std::u16string_view::npos;
    const auto plain = [](char16_t unit) { return unit != u'"'; };
    if (quoted) {
        out += '"';
    }
    for (std::size_t i = AppendPlainRun(text, 0, out, plain); i < text.size();
         i = AppendPlainRun(text, i + 1, out, plain)) {
        if (text[i] == u'"') {
            out += "\"\"";
        } else {
            i = AppendUtf8(text, i, out);
        }
    }
    if (quoted) {
        out += '"';
    }
}

} // namespace scan
