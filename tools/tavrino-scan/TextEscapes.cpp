#include "TextEscapes.h"

#include "host/Utf.h"

#include <cstdio>

namespace scan {
namespace {

std::string Escape(const char* format, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, unit);
    return escape;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string Printable(std::u16string_view text) {
    std::string shown;
    std::size_t plain = 0; // start of the run not yet converted
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool escaped =
            i < text.size() && (text[i] < 0x20 || text[i] == 0x7F || text[i] == u'\\');
        if (i < text.size() && !escaped) {
            continue;
        }
        shown += host::ToUtf8(std::u16string(text.substr(plain, i - plain)));
        if (escaped) {
            shown += text[i] == u'\\' ? "\\\\" : Escape("\\x%02X", text[i]);
        }
        plain = i + 1;
    }
    return shown;
}

std::string JsonString(std::u16string_view text) {
    std::string json = "\"";
    std::u16string run;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool pair =
            IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
        if (pair) {
            run += unit;
            run += text[++i];
            continue;
        }
        if (unit >= 0x20 && unit != u'"' && unit != u'\\' && !IsHighSurrogate(unit) &&
            !IsLowSurrogate(unit)) {
            run += unit;
            continue;
        }
        json += host::ToUtf8(run);
        run.clear();
        json += unit == u'"' ? "\\\"" : unit == u'\\' ? "\\\\" : Escape("\\u%04x", unit);
    }
    return json + host::ToUtf8(run) + '"';
}

std::string CsvField(std::u16string_view text) {
    const std::string utf8 = host::ToUtf8(std::u16string(text));
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        return utf8;
    }
    std::string quoted = "\"";
    for (char c : utf8) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + '"';
}

} // namespace scan
