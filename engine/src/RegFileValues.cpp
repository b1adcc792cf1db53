// The data of a .reg value line: a string, a dword, a list of hex bytes of any type, or the
// device tools' multi_sz and mui_sz.
#include "RegFileParser.h"

#include "Windows1252.h"

#include <optional>

namespace engine::regfile {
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

void AppendUnit(std::vector<BYTE>& bytes, char16_t unit) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
}

// The string runs to the quote that ends the line: exports leave quotes inside unescaped.
bool ParseString(std::u16string_view quoted, ValueData& value) {
    if (quoted.size() < 2 || quoted.back() != u'"') {
        return false;
    }
    const std::u16string_view inner = quoted.substr(1, quoted.size() - 2);
    std::size_t backslashes = 0;
    while (backslashes < inner.size() && inner[inner.size() - 1 - backslashes] == u'\\') {
        ++backslashes;
    }
    // An odd run of backslashes before the last quote escapes it.
    if (backslashes % 2 != 0) {
        return false;
    }
    value.type = REG_SZ;
    value.bytes.resize(inner.size() * 2 + 2);
    BYTE* out = value.bytes.data();
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const bool escape = inner[i] == u'\\' && i + 1 < inner.size() &&
                            (inner[i + 1] == u'\\' || inner[i + 1] == u'"');
        const char16_t unit = inner[escape ? ++i : i];
        *out++ = static_cast<BYTE>(unit & 0xFF);
        *out++ = static_cast<BYTE>(unit >> 8);
    }
    *out++ = 0;
    *out++ = 0;
    value.bytes.resize(static_cast<std::size_t>(out - value.bytes.data()));
    return true;
}

// Bytes of one line of a hex list, each as a UTF-16 unit of Windows-1252 text when wide; a
// trailing comma is allowed, an empty item is not.
bool AppendHexBytes(std::u16string_view piece, bool wide, std::vector<BYTE>& bytes) {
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
        if (wide) {
            AppendUnit(bytes, FromWindows1252(static_cast<unsigned char>(*byte)));
        } else {
            bytes.push_back(static_cast<BYTE>(*byte));
        }
        begin = end + 1;
    }
    return true;
}

// REGEDIT4 writes string types as 8-bit text; the registry holds them as UTF-16.
bool IsEightBitString(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

void ParseDword(const RegFileLines& lines, std::u16string_view digits, ValueData& value) {
    std::optional<DWORD> number = ParseHexNumber(lines.HasHeader() ? digits : Trim(digits), 8);
    if (!number) {
        Fail(lines, "dword value is not 1 to 8 hex digits");
    }
    value.type = REG_DWORD;
    for (int shift = 0; shift < 32; shift += 8) {
        value.bytes.push_back(static_cast<BYTE>(*number >> shift));
    }
}

// `hex:` or `hex(type):`, then bytes over as many lines as end in a backslash.
void ParseHex(RegFileLines& lines, std::u16string_view data, ValueData& value) {
    value.type = REG_BINARY;
    std::size_t colon = 3;
    if (data.size() > 3 && data[3] == u'(') {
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
    // Widened as they are read: a value as large as the file is not held twice.
    const bool wide = lines.Regedit4() && IsEightBitString(value.type);
    std::u16string_view piece = data.substr(colon + 1);
    for (;;) {
        piece = Trim(piece);
        const bool continued = !piece.empty() && piece.back() == u'\\';
        if (!AppendHexBytes(continued ? piece.substr(0, piece.size() - 1) : piece, wide,
                            value.bytes)) {
            Fail(lines, "hex data is not a list of bytes");
        }
        if (!continued) {
            break;
        }
        if (!lines.Next(piece)) {
            Fail(lines, "hex data continued past the end of the file");
        }
    }
}

// The length of the quoted item at the start of text, quotes included, with the escapes of a
// string; 0 when it is not closed.
std::size_t QuotedLength(std::u16string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == u'"') {
            return at + 1;
        }
        if (text[at] == u'\\' && at + 1 < text.size() &&
            (text[at + 1] == u'\\' || text[at + 1] == u'"')) {
            ++at;
        }
    }
    return 0;
}

// The strings of one line of a list, each ended by a null; true when a comma ends the line,
// with or without a backslash after it, and the list goes on on the next.
bool AppendStrings(const RegFileLines& lines, std::u16string_view piece, ValueData& value) {
    for (;;) {
        const std::size_t length = piece.empty() || piece.front() != u'"' ? 0 : QuotedLength(piece);
        if (length == 0) {
            Fail(lines, "multi_sz data is not a list of quoted strings");
        }
        for (char16_t unit : Unescape(piece.substr(1, length - 2))) {
            AppendUnit(value.bytes, unit);
        }
        AppendUnit(value.bytes, 0);
        piece = Trim(piece.substr(length));
        if (piece.empty()) {
            return false;
        }
        if (piece.front() != u',') {
            Fail(lines, "multi_sz data is not a list of quoted strings");
        }
        piece = Trim(piece.substr(1));
        if (piece.empty() || piece == u"\\") {
            return true;
        }
    }
}

// `multi_sz:"a","b"`, over as many lines as end in a comma, up to a blank one (a last item
// taken out as a comment); each string ended by a null, then one more null.
void ParseMultiSz(RegFileLines& lines, std::u16string_view piece, ValueData& value) {
    value.type = REG_MULTI_SZ;
    piece = Trim(piece);
    while (!piece.empty() && AppendStrings(lines, piece, value)) {
        if (!lines.Next(piece)) {
            Fail(lines, "multi_sz data continued past the end of the file");
        }
        piece = Trim(piece);
    }
    AppendUnit(value.bytes, 0);
}

} // namespace

void ParseValueData(RegFileLines& lines, std::u16string_view data, ValueData& value) {
    value.remove = false;
    value.type = REG_NONE;
    value.bytes.clear();
    if (data == u"-") {
        value.remove = true;
    } else if (!data.empty() && data.front() == u'"') {
        if (!ParseString(data, value)) {
            Fail(lines, "string without its closing quote");
        }
    } else if (StartsWithNoCase(data, u"dword:")) {
        ParseDword(lines, data.substr(6), value);
    } else if (StartsWithNoCase(data, u"hex")) {
        ParseHex(lines, data, value);
    } else if (StartsWithNoCase(data, u"multi_sz:")) {
        ParseMultiSz(lines, data.substr(9), value);
    } else if (StartsWithNoCase(data, u"mui_sz:")) {
        // A resource reference ("ceshell.dll,#24581"), kept as the text it is.
        const std::u16string_view quoted = Trim(data.substr(7));
        if (quoted.empty() || quoted.front() != u'"' || !ParseString(quoted, value)) {
            Fail(lines, "mui_sz data is not a quoted string");
        }
    } else {
        Fail(lines, "unknown kind of value data");
    }
}

} // namespace engine::regfile
