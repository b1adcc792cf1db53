#include "TextEscapes.h"

namespace scan {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";
const char kLowerHexDigits[] = "0123456789abcdef";

// Room is made for a block of units at a time, so that a long text needs no more than that.
const std::size_t kBlockUnits = 256;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

bool StartsPair(std::u16string_view text, std::size_t i) {
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
}

// The unit at i, or the pair that starts there, in UTF-8 (at most 4 bytes); a broken pair's
// unit as U+FFFD. Returns the index after what it took.
std::size_t WriteUtf8(std::u16string_view text, std::size_t i, char*& at) {
    char32_t c = text[i];
    if (StartsPair(text, i)) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsSurrogate(text[i])) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        *at++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *at++ = static_cast<char>(0xC0 | (c >> 6));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (c >> 12));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (c >> 18));
        *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return i + 1;
}

// write(text, i, at) writes the unit at i, at most unitBytes bytes for each unit it takes, and
// returns the index after what it took: one unit, or a surrogate pair.
template <class WriteUnit>
void AppendEach(std::u16string_view text, std::size_t unitBytes, OutputBuffer& out,
                WriteUnit write) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = std::min(text.size(), i + kBlockUnits);
        // A pair may take the unit after the block's last.
        char* at = out.Room((end - i + 1) * unitBytes);
        while (i < end) {
            i = write(text, i, at);
        }
        out.Took(at);
    }
}

std::size_t WritePrintable(std::u16string_view text, std::size_t i, char*& at) {
    const char16_t unit = text[i];
    if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
        *at++ = static_cast<char>(unit);
    } else if (unit == u'\\') {
        *at++ = '\\';
        *at++ = '\\';
    } else if (unit < 0x80) {
        *at++ = '\\';
        *at++ = 'x';
        *at++ = kHexDigits[unit >> 4];
        *at++ = kHexDigits[unit & 0xF];
    } else {
        return WriteUtf8(text, i, at);
    }
    return i + 1;
}

std::size_t WriteJson(std::u16string_view text, std::size_t i, char*& at) {
    const char16_t unit = text[i];
    if (unit >= 0x20 && unit < 0x80 && unit != u'"' && unit != u'\\') {
        *at++ = static_cast<char>(unit);
    } else if (unit == u'"' || unit == u'\\') {
        *at++ = '\\';
        *at++ = static_cast<char>(unit);
    } else if (unit < 0x20 || (IsSurrogate(unit) && !StartsPair(text, i))) {
        *at++ = '\\';
        *at++ = 'u';
        *at++ = kLowerHexDigits[unit >> 12];
        *at++ = kLowerHexDigits[(unit >> 8) & 0xF];
        *at++ = kLowerHexDigits[(unit >> 4) & 0xF];
        *at++ = kLowerHexDigits[unit & 0xF];
    } else {
        return WriteUtf8(text, i, at);
    }
    return i + 1;
}

std::size_t WriteCsv(std::u16string_view text, std::size_t i, char*& at) {
    const char16_t unit = text[i];
    if (unit < 0x80 && unit != u'"') {
        *at++ = static_cast<char>(unit);
    } else if (unit == u'"') {
        *at++ = '"';
        *at++ = '"';
    } else {
        return WriteUtf8(text, i, at);
    }
    return i + 1;
}

} // namespace

void AppendPrintable(std::u16string_view text, OutputBuffer& out) {
    AppendEach(text, 4, out, WritePrintable);
}

std::string Printable(std::u16string_view text) {
    OutputBuffer shown;
    AppendPrintable(text, shown);
    return std::string(shown.View());
}

void AppendJsonString(std::u16string_view text, OutputBuffer& out) {
    out.Append('"');
    AppendEach(text, 6, out, WriteJson);
    out.Append('"');
}

void AppendCsvField(std::u16string_view text, OutputBuffer& out) {
    const bool quoted = text.find_first_of(u",\"\r\n") != std::u16string_view::npos;
    if (quoted) {
        out.Append('"');
    }
    AppendEach(text, 3, out, WriteCsv);
    if (quoted) {
        out.Append('"');
    }
}

} // namespace scan
