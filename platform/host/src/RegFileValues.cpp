// The data of a .reg value line: a string, a dword, or a list of hex bytes of any type.
#include "RegFileParser.h"

#include <optional>

namespace fake::regfile {
namespace {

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
        number = number << 4 | static_cast<DWORD>(digit);
    }
    return number;
}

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

void AppendUnit(std::vector<BYTE>& bytes, char16_t unit) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
}

// The string runs to the quote that ends the line: exports leave quotes inside unescaped.
std::optional<ValueData> ParseString(std::u16string_view quoted) {
    if (quoted.size() < 2 || quoted.back() != u'"') {
        return std::nullopt;
    }
    const std::u16string_view inner = quoted.substr(1, quoted.size() - 2);
    std::size_t backslashes = 0;
    while (backslashes < inner.size() && inner[inner.size() - 1 - backslashes] == u'\\') {
        ++backslashes;
    }
    // An odd run of backslashes before the last quote escapes it.
    if (backslashes % 2 != 0) {
        return std::nullopt;
    }
    ValueData value;
    value.type = REG_SZ;
    for (char16_t unit : Unescape(inner)) {
        AppendUnit(value.bytes, unit);
    }
    AppendUnit(value.bytes, 0);
    return value;
}

// Bytes of one line of a hex list; a trailing comma is allowed, an empty item is not.
bool AppendHexBytes(std::u16string_view piece, std::vector<BYTE>& bytes) {
    std::size_t begin = 0;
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

ParseError Fault(std::size_t index, const std::string& message) {
    return ParseError{static_cast<int>(index) + 1, message};
}

std::variant<ValueData, ParseError> ParseDword(std::size_t index, std::u16string_view digits) {
    std::optional<DWORD> number = ParseHexNumber(digits, 8);
    if (!number) {
        return Fault(index, "dword value is not 1 to 8 hex digits");
    }
    ValueData value;
    value.type = REG_DWORD;
    for (int shift = 0; shift < 32; shift += 8) {
        value.bytes.push_back(static_cast<BYTE>(*number >> shift));
    }
    return value;
}

// `hex:` or `hex(type):`, then bytes over as many lines as end in a backslash.
std::variant<ValueData, ParseError> ParseHex(const RegFileText& text, std::size_t& index,
                                             std::u16string_view data) {
    ValueData value;
    value.type = REG_BINARY;
    std::size_t colon = 3;
    if (data.size() > 3 && data[3] == u'(') {
        const std::size_t close = data.find(u')');
        std::optional<DWORD> type = close == std::u16string_view::npos
                                        ? std::nullopt
                                        : ParseHexNumber(data.substr(4, close - 4), 8);
        if (!type) {
            return Fault(index, "hex value type is not 1 to 8 hex digits");
        }
        value.type = *type;
        colon = close + 1;
    }
    if (colon >= data.size() || data[colon] != u':') {
        return Fault(index, "hex value without its colon");
    }
    std::u16string_view piece = data.substr(colon + 1);
    for (;;) {
        piece = Trim(piece);
        const bool continued = !piece.empty() && piece.back() == u'\\';
        if (!AppendHexBytes(continued ? piece.substr(0, piece.size() - 1) : piece, value.bytes)) {
            return Fault(index, "hex data is not a list of bytes");
        }
        if (!continued) {
            break;
        }
        if (index + 1 >= text.lines.size()) {
            return Fault(index, "hex data continued past the end of the file");
        }
        piece = text.lines[++index];
    }
    if (text.eightBit && IsEightBitString(value.type)) {
        std::vector<BYTE> units;
        for (BYTE byte : value.bytes) {
            AppendUnit(units, FromWindows1252(byte));
        }
        value.bytes = units;
    }
    return value;
}

} // namespace

std::variant<ValueData, ParseError> ParseValueData(const RegFileText& text, std::size_t& index,
                                                   std::u16string_view data) {
    if (data == u"-") {
        ValueData removal;
        removal.remove = true;
        return removal;
    }
    if (!data.empty() && data.front() == u'"') {
        std::optional<ValueData> value = ParseString(data);
        if (!value) {
            return Fault(index, "string without its closing quote");
        }
        return *value;
    }
    if (StartsWithNoCase(data, u"dword:")) {
        return ParseDword(index, data.substr(6));
    }
    if (StartsWithNoCase(data, u"hex")) {
        return ParseHex(text, index, data);
    }
    return Fault(index, "unknown kind of value data");
}

} // namespace fake::regfile
