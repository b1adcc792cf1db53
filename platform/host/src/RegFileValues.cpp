// The data of a .reg value line: a string, a dword, or a list of hex bytes of any type.
#include "RegFileParser.h"

#include "Windows1252.h"

#include <optional>

namespace host::regfile {
namespace {

// Hex digits in either case, without sign, blanks or prefix; nothing when there are none or too
// many. Callers pass at most 8 as the limit, which just fills a DWORD.
std::optional<DWORD> ParseHexNumber(std::u16string_view digits, std::size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits) {
        return std::nullopt;
    }
    DWORD number = 0;
    for (char16_t c : digits) {
        const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                          : c >= u'a' && c <= u'f' ? c - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                   : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        // "1f" gives 1, then 1 << 4 | 15 = 31.
        number = number << 4 | static_cast<DWORD>(digit);
    }
    return number;
}

// Only `text` is folded, so the prefix must be given in lower case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? text[i] + 0x20 : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Low byte first, as the registry data holds UTF-16: 0x20AC becomes AC 20.
void AppendUnit(std::vector<BYTE>& bytes, char16_t unit) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
}

// The string runs to the quote that ends the line: exports leave quotes inside unescaped.
bool ParseString(std::u16string_view quoted, ValueData& value) {
    // A lone quote would pass as both the opening and the closing one, hence the least size of 2.
    if (quoted.size() < 2 || quoted.back() != u'"') {
        return false;
    }
    const std::u16string_view inner = quoted.substr(1, quoted.size() - 2);
    // Counts the backslashes just before the last quote. "a\\" has two, an escaped backslash, and
    // is closed; "a\" has one, so its quote is part of the text and the string never ends.
    std::size_t backslashes = 0;
    while (backslashes < inner.size() && inner[inner.size() - 1 - backslashes] == u'\\') {
        ++backslashes;
    }
    // An odd run of backslashes before the last quote escapes it.
    if (backslashes % 2 != 0) {
        return false;
    }
    value.type = REG_SZ;
    // Two bytes for each unit and two for the terminator; escapes only make it less.
    value.bytes.reserve(inner.size() * 2 + 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const bool escape = inner[i] == u'\\' && i + 1 < inner.size() &&
                            (inner[i + 1] == u'\\' || inner[i + 1] == u'"');
        AppendUnit(value.bytes, inner[escape ? ++i : i]);
    }
    // The terminating zero is part of the data: "a" is stored as 61 00 00 00, and an empty string
    // as two zero bytes.
    AppendUnit(value.bytes, 0);
    return true;
}

// Bytes of one line of a hex list; a trailing comma is allowed, an empty item is not.
bool AppendHexBytes(std::u16string_view piece, std::vector<BYTE>& bytes) {
    std::size_t begin = 0;
    // After "01,02," begin equals the size and the loop ends, which is what allows the trailing
    // comma. In "01,,02" the middle item is empty and ParseHexNumber refuses it. An empty piece
    // adds no bytes and succeeds.
    while (begin < piece.size()) {
        std::size_t end = piece.find(u',', begin);
        if (end == std::u16string_view::npos) {
            end = piece.size();
        }
        std::optional<DWORD> byte = ParseHexNumber(Trim(piece.substr(begin, end - begin)), 2);
        if (!byte) {
            return false;
        }
        bytes.push_back(static_cast<BYTE>(*byte));
        begin = end + 1;
    }
    return true;
}

// REGEDIT4 writes string types as 8-bit text; the registry holds them as UTF-16.
bool IsEightBitString(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

void ParseDword(const RegFileLines& lines, std::u16string_view digits, ValueData& value) {
    std::optional<DWORD> number = ParseHexNumber(digits, 8);
    // The code after this relies on Fail not returning, since it reads *number.
    if (!number) {
        Fail(lines, "dword value is not 1 to 8 hex digits");
    }
    value.type = REG_DWORD;
    // Stored little-endian: dword:12345678 becomes 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) {
        value.bytes.push_back(static_cast<BYTE>(*number >> shift));
    }
}

// `hex:` or `hex(type):`, then bytes over as many lines as end in a backslash.
void ParseHex(RegFileLines& lines, std::u16string_view data, ValueData& value) {
    value.type = REG_BINARY;
    // Where the colon stands when no type is given, right after "hex".
    std::size_t colon = 3;
    if (data.size() > 3 && data[3] == u'(') {
        // In "hex(7):" the bracket closes at 5, the type is the one character from 4, and the
        // colon is expected at 6. The first four characters hold no closing bracket, so close - 4
        // cannot wrap.
        const std::size_t close = data.find(u')');
        std::optional<DWORD> type = close == std::u16string_view::npos
                                        ? std::nullopt
                                        : ParseHexNumber(data.substr(4, close - 4), 8);
        if (!type) {
            Fail(lines, "hex value type is not 1 to 8 hex digits");
        }
        value.type = *type;
        colon = close + 1;
    }
    if (colon >= data.size() || data[colon] != u':') {
        Fail(lines, "hex value without its colon");
    }
    std::u16string_view piece = data.substr(colon + 1);
    for (;;) {
        // Continuation lines are usually indented, and blanks may follow the backslash, so each
        // piece is trimmed before its last character is looked at.
        piece = Trim(piece);
        const bool continued = !piece.empty() && piece.back() == u'\\';
        if (!AppendHexBytes(continued ? piece.substr(0, piece.size() - 1) : piece, value.bytes)) {
            Fail(lines, "hex data is not a list of bytes");
        }
        if (!continued) {
            break;
        }
        // Next ends the life of the line that `data` and the old piece view, so the type and the
        // bytes must have been taken from it by now.
        if (!lines.Next(piece)) {
            Fail(lines, "hex data continued past the end of the file");
        }
    }
    // Done once all lines are joined: in a REGEDIT4 file the hex(1) bytes 41 80 00 become 41 00 AC
    // 20 00 00. Binary and other types keep their bytes as written.
    if (lines.EightBit() && IsEightBitString(value.type)) {
        std::vector<BYTE> units;
        for (BYTE byte : value.bytes) {
            AppendUnit(units, FromWindows1252(byte));
        }
        value.bytes = units;
    }
}

} // namespace

// Fills `value` from what follows the equals sign; the first characters choose the form.
void ParseValueData(RegFileLines& lines, std::u16string_view data, ValueData& value) {
    value.remove = false;
    value.type = REG_NONE;
    // The parsers append to the bytes, so a value used again must start empty.
    value.bytes.clear();
    if (data == u"-") {
        value.remove = true;
    } else if (!data.empty() && data.front() == u'"') {
        if (!ParseString(data, value)) {
            Fail(lines, "string without its closing quote");
        }
    } else if (StartsWithNoCase(data, u"dword:")) {
        // The digits are not trimmed: "dword: 10" fails because a blank is no hex digit.
        ParseDword(lines, data.substr(6), value);
    } else if (StartsWithNoCase(data, u"hex")) {
        ParseHex(lines, data, value);
    } else {
        Fail(lines, "unknown kind of value data");
    }
}

} // namespace host::regfile
