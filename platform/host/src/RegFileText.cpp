/*
 * Decodes a .reg file's bytes into lines of UTF-16 text. The first bytes choose the encoding: a
 * UTF-16LE or UTF-8 byte order mark, the REGEDIT4 header for 8-bit text, or else plain UTF-8. The
 * first line must then be the header that goes with that choice, or the file is refused.
 */
#include "RegFileText.h"

#include "fake/Utf.h"

namespace fake::regfile {
namespace {

const char* const kEightBitHeader = "REGEDIT4";
const char* const kUnicodeHeader = "Windows Registry Editor Version 5.00";

const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(const std::string& bytes, const char* prefix) {
    // Bytes shorter than the prefix compare unequal, so no length check is needed.
    return bytes.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::u16string FromEightBit(const std::string& bytes) {
    std::u16string text;
    for (char byte : bytes) {
        // The cast keeps bytes from 0x80 up from turning negative where char is signed.
        text += FromWindows1252(static_cast<unsigned char>(byte));
    }
    return text;
}

std::u16string FromUtf16Le(const std::string& bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Low byte first: AC 20 becomes 0x20AC.
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    if (bytes.size() % 2 != 0) {
        // An odd byte left at the end is half a unit, and is kept visible as a replacement
        // character.
        text += u'\uFFFD';
    }
    return text;
}

std::vector<std::u16string> SplitLines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t begin = 0;
    // With <= even empty text gives one empty line, so the caller may use front(). Text that ends
    // in a line feed gives an empty last line.
    while (begin <= text.size()) {
        std::size_t end = text.find(u'\n', begin);
        if (end == std::u16string::npos) {
            end = text.size();
        }
        std::u16string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

bool IsHeader(const std::u16string& line, const char* header) {
    std::size_t end = line.find_last_not_of(u" \t");
    // Blanks after the header are tolerated, blanks before it are not.
    return line.substr(0, end == std::u16string::npos ? 0 : end + 1) == FromUtf8(header);
}

} // namespace

char16_t FromWindows1252(unsigned char byte) {
    // Only 0x80 to 0x9F need the table: 0x80 takes entry 0, 0x20AC. Other bytes equal their code
    // points.
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

std::optional<RegFileText> DecodeRegFile(const std::string& bytes) {
    RegFileText text;
    const char* header = kUnicodeHeader;
    if (StartsWith(bytes, "\xFF\xFE")) {
        text.lines = SplitLines(FromUtf16Le(bytes.substr(2)));
    } else if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        text.lines = SplitLines(FromUtf8(bytes.substr(3)));
    } else if (StartsWith(bytes, kEightBitHeader)) {
        text.eightBit = true;
        header = kEightBitHeader;
        text.lines = SplitLines(FromEightBit(bytes));
    } else {
        text.lines = SplitLines(FromUtf8(bytes));
    }
    // After a byte order mark `header` is still the Unicode one, so REGEDIT4 in UTF-16 is refused.
    if (!IsHeader(text.lines.front(), header)) {
        return std::nullopt;
    }
    return text;
}

} // namespace fake::regfile
