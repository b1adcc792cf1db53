#include "text/TextEscapes.h"

#include "engine/Utf.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace scan {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";
const char kLowerHexDigits[] = "0123456789abcdef";

// Room is made for a block of units at a time, so that a long text needs no more than that.
const std::size_t kBlockUnits = 256;

// The unit at i, or the pair that starts there, in UTF-8; a broken pair's unit as U+FFFD.
// i moves past what it took.
char* WriteUtf8(std::u16string_view text, std::size_t& i, char* at) {
    return engine::PutUtf8(engine::NextCodePoint(text, i), at);
}

// The ASCII units that a format writes as they are.
using PlainUnits = std::array<bool, 0x80>;

template <class IsPlain> constexpr PlainUnits MakePlainUnits(IsPlain isPlain) {
    PlainUnits plain{};
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        plain[unit] = isPlain(unit);
    }
    return plain;
}

constexpr PlainUnits kPrintablePlain =
    MakePlainUnits([](char16_t unit) { return unit >= 0x20 && unit != 0x7F; });
constexpr PlainUnits kJsonPlain =
    MakePlainUnits([](char16_t unit) { return unit >= 0x20 && unit != u'"' && unit != u'\\'; });
constexpr PlainUnits kCsvPlain = MakePlainUnits([](char16_t unit) { return unit != u'"'; });
// For a terminal: without the control characters.
constexpr PlainUnits kJsonShownPlain = MakePlainUnits(
    [](char16_t unit) { return unit >= 0x20 && unit != 0x7F && unit != u'"' && unit != u'\\'; });
constexpr PlainUnits kCsvShownPlain =
    MakePlainUnits([](char16_t unit) { return unit >= 0x20 && unit != 0x7F && unit != u'"'; });

// The plain units copied; writeOther(text, i, at) writes any other unit at i, at most
// unitBytes bytes for each unit it takes, moves i past it (or past the pair it starts) and
// returns where its bytes end.
template <class WriteOther>
void AppendEach(std::u16string_view text, const PlainUnits& plain, std::size_t unitBytes,
                OutputBuffer& out, WriteOther writeOther) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = std::min(text.size(), i + kBlockUnits);
        // A pair may take the unit after the block's last.
        char* at = out.Room((end - i + 1) * unitBytes);
        while (i < end) {
            const char16_t unit = text[i];
            if (unit < 0x80 && plain[unit]) {
                *at++ = static_cast<char>(unit);
                ++i;
            } else {
                std::size_t next = i;
                at = writeOther(text, next, at);
                i = next;
            }
        }
        out.Took(at);
    }
}

// C0, DEL and C1: the control characters, which a terminal would act on.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

char* WriteHex(char32_t c, int digits, const char* hexDigits, char* at) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        *at++ = hexDigits[(c >> shift) & 0xF];
    }
    return at;
}

// \xNN for a control character, \uXXXX for an unseen one; at most 6 bytes.
char* WriteShown(char32_t c, char* at) {
    *at++ = '\\';
    *at++ = IsControl(c) ? 'x' : 'u';
    return WriteHex(c, IsControl(c) ? 2 : 4, kHexDigits, at);
}

bool IsShownEscaped(char32_t c) {
    return IsControl(c) || IsUnseenFormatting(c);
}

char* WritePrintable(std::u16string_view text, std::size_t& i, char* at) {
    const char16_t unit = text[i];
    if (!IsShownEscaped(unit)) {
        return WriteUtf8(text, i, at);
    }
    ++i;
    return WriteShown(unit, at);
}

char* WriteJsonEscape(char16_t unit, char* at) {
    *at++ = '\\';
    *at++ = 'u';
    *at++ = kLowerHexDigits[unit >> 12];
    *at++ = kLowerHexDigits[(unit >> 8) & 0xF];
    *at++ = kLowerHexDigits[(unit >> 4) & 0xF];
    *at++ = kLowerHexDigits[unit & 0xF];
    return at;
}

// A unit of a broken surrogate pair cannot be UTF-8: it stays an escape.
template <Reader reader> char* WriteJson(std::u16string_view text, std::size_t& i, char* at) {
    const char16_t unit = text[i];
    if (unit == u'"' || unit == u'\\') {
        *at++ = '\\';
        *at++ = static_cast<char>(unit);
        ++i;
        return at;
    }
    if (unit < 0x20 || (reader == Reader::kTerminal && IsShownEscaped(unit))) {
        ++i;
        return WriteJsonEscape(unit, at);
    }
    std::size_t next = i;
    const char32_t c = engine::NextCodePoint(text, next);
    if (engine::IsSurrogate(unit) && c == 0xFFFD) {
        ++i;
        return WriteJsonEscape(unit, at);
    }
    i = next;
    return engine::PutUtf8(c, at);
}

template <Reader reader> char* WriteCsv(std::u16string_view text, std::size_t& i, char* at) {
    if (text[i] == u'"') {
        *at++ = '"';
        *at++ = '"';
        ++i;
        return at;
    }
    return reader == Reader::kTerminal ? WritePrintable(text, i, at) : WriteUtf8(text, i, at);
}

// The code point of the UTF-8 sequence at i, which i moves past; none, i unmoved, for a byte
// that starts no whole sequence.
bool NextUtf8(std::string_view text, std::size_t& i, char32_t& c) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
        return false;
    }
    c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    i += length;
    return true;
}

// A UTF-8 sequence begun and not yet whole: its lead and the continuation bytes so far.
bool CutShort(std::string_view text) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() >= length) {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(),
                       [](char next) { return (static_cast<unsigned char>(next) & 0xC0) == 0x80; });
}

} // namespace

bool IsUnseenFormatting(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

void AppendPrintable(std::u16string_view text, OutputBuffer& out) {
    AppendEach(text, kPrintablePlain, 6, out, WritePrintable);
}

char* WritePrintableUtf8(std::string_view text, std::size_t& i, char* at, bool more) {
    while (i < text.size()) {
        const std::size_t start = i;
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        if (byte >= 0x80 && !NextUtf8(text, i, c)) {
            if (more && CutShort(text.substr(i))) {
                return at;
            }
            *at++ = '\\';
            *at++ = 'x';
            at = WriteHex(byte, 2, kHexDigits, at);
            ++i;
            continue;
        }
        i = byte < 0x80 ? i + 1 : i;
        if (c != '\n' && IsShownEscaped(c)) {
            at = WriteShown(c, at);
        } else {
            at = std::copy(text.begin() + static_cast<std::ptrdiff_t>(start),
                           text.begin() + static_cast<std::ptrdiff_t>(i), at);
        }
    }
    return at;
}

std::string PrintableUtf8(std::string_view text) {
    std::string shown(text.size() * kMostPrintableUtf8Growth, '\0');
    std::size_t used = 0;
    shown.resize(static_cast<std::size_t>(WritePrintableUtf8(text, used, shown.data(), false) -
                                          shown.data()));
    return shown;
}

std::string Printable(std::u16string_view text) {
    std::ostringstream shown;
    {
        OutputBuffer out(shown);
        AppendPrintable(text, out);
    }
    return shown.str();
}

void AppendJsonString(std::u16string_view text, OutputBuffer& out, Reader reader) {
    out.Append('"');
    if (reader == Reader::kTerminal) {
        AppendEach(text, kJsonShownPlain, 6, out, WriteJson<Reader::kTerminal>);
    } else {
        AppendEach(text, kJsonPlain, 6, out, WriteJson<Reader::kProgram>);
    }
    out.Append('"');
}

namespace {

// The field's units, its quotes doubled, without the quotes around it.
void AppendCsvUnits(std::u16string_view text, OutputBuffer& out, Reader reader) {
    if (reader == Reader::kTerminal) {
        AppendEach(text, kCsvShownPlain, 6, out, WriteCsv<Reader::kTerminal>);
    } else {
        AppendEach(text, kCsvPlain, 3, out, WriteCsv<Reader::kProgram>);
    }
}

bool StartsAFormula(std::u16string_view text) {
    return !text.empty() &&
           std::u16string_view(u"=+-@\t\r").find(text[0]) != std::u16string_view::npos;
}

} // namespace

void AppendCsvField(std::u16string_view text, OutputBuffer& out, Reader reader) {
    const bool quoted = std::any_of(text.begin(), text.end(), [](char16_t unit) {
        return unit == u',' || unit == u'"' || unit == u'\r' || unit == u'\n';
    });
    if (quoted) {
        out.Append('"');
    }
    AppendCsvUnits(text, out, reader);
    if (quoted) {
        out.Append('"');
    }
}

void AppendSpreadsheetCsvField(std::u16string_view text, OutputBuffer& out, Reader reader) {
    if (!StartsAFormula(text)) {
        AppendCsvField(text, out, reader);
        return;
    }
    out.Append("\"'");
    AppendCsvUnits(text, out, reader);
    out.Append('"');
}

} // namespace scan
