// A .reg file as lines of UTF-16 text, read as its header says, a buffer at a time: the
// header is checked on the first bytes, and no line is held longer than kMostLineBytes.
#pragma once

#include "RegFileBytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace host::regfile {

// A fault of the file at a line (1 is the header), thrown by the reader's parts.
struct ParseError {
    int line;
    std::string message;
};

// A file line that needs more than this many bytes is refused: no export writes one.
const std::size_t kMostLineBytes = 4 * 1024 * 1024;

class RegFileLines {
public:
    // Reads the header: "REGEDIT4" (8-bit, Windows-1252) or "Windows Registry Editor Version
    // 5.00" (UTF-16LE after its byte order mark, or UTF-8 with or without one). Throws
    // ParseError when it is missing or unknown.
    explicit RegFileLines(ByteSource& bytes);

    bool EightBit() const { return encoding_ == Encoding::kEightBit; }
    // The next line without its line end, valid until the next call; false after the last.
    // Lines end with CRLF or LF; a CR alone, or a line too long, throws ParseError.
    bool Next(std::u16string_view& line);
    // The number of the line Next gave last.
    int Number() const { return number_; }

private:
    enum class Encoding { kEightBit, kUtf8, kUtf16Le };

    void ReadHeader();
    std::size_t UnitBytes() const { return encoding_ == Encoding::kUtf16Le ? 2 : 1; }
    // The unit at this index from the current position, for ASCII tests; 0 past the data.
    char16_t PeekUnit(std::size_t index) const;
    bool Fill();
    bool ReadRawLine();
    std::size_t FindLineFeed(const char* data, std::size_t size) const;
    void Decode();

    ByteSource& bytes_;
    Encoding encoding_ = Encoding::kUtf8;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool endOfBytes_ = false;
    std::string raw_;
    std::u16string line_;
    int number_ = 0;
    bool finished_ = false;
};

} // namespace host::regfile
