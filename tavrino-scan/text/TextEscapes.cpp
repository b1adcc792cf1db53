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
bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

char* WritePrintable(std::u16string_view text, std::size_t& i, char* at) {
    const char16_t unit = text[i];
    if (!IsControl(unit)) {
        return WriteUtf8(text, i, at);
    }
    *at++ = '\\';
    *at++ = 'x';
    *at++ = kHexDigits[unit >> 4];
    *at++ = kHexDigits[unit & 0xF];
    ++i;
    return at;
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
char* WriteJson(std::u16string_view text, std::size_t& i, char* at) {
    const char16_t unit = text[i];
    if (unit == u'"' || unit == u'\\') {
        *at++ = '\\';
        *at++ = static_cast<char>(unit);
        ++i;
        return at;
    }
    if (unit < 0x20) {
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

char* WriteCsv(std::u16string_view text, std::size_t& i, char* at) {
    if (text[i] == u'"') {
        *at++ = '"';
        *at++ = '"';
        ++i;
        return at;
    }
    return WriteUtf8(text, i, at);
}

} // namespace

void AppendPrintable(std::u16string_view text, OutputBuffer& out) {
    AppendEach(text, kPrintablePlain, 4, out, WritePrintable);
}

std::string Printable(std::u16string_view text) {
    std::ostringstream shown;
    {
        OutputBuffer out(shown);
        AppendPrintable(text, out);
    }
    return shown.str();
}

void AppendJsonString(std::u16string_view text, OutputBuffer& out) {
    out.Append('"');
    AppendEach(text, kJsonPlain, 6, out, WriteJson);
    out.Append('"');
}

void AppendCsvField(std::u16string_view text, OutputBuffer& out) {
    const bool quoted = std::any_of(text.begin(), text.end(), [](char16_t unit) {
        return unit == u',' || unit == u'"' || unit == u'\r' || unit == u'\n';
    });
    if (quoted) {
        out.Append('"');
    }
    AppendEach(text, kCsvPlain, 3, out, WriteCsv);
    if (quoted) {
        out.Append('"');
    }
}

} // namespace scan
