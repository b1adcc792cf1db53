// A .reg file as lines of UTF-16 text, read as its header says, a buffer at a time: the
// header, or the first line of a file without one, is checked on the first bytes, and no
// line is held longer than kMostLineUnits.
#pragma once

#include "RegFileBytes.h"

#include "engine/RegFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::regfile {

// A fault of the file at a line (1 is the first), thrown by the reader's parts.
struct ParseError {
    int line;
    std::string message;
    std::string file = {}; // the included file it is in; empty for the file being read
};

inline constexpr char kUnknownHeader[] = "not a registry file: the header is missing or unknown";

using engine::kMostLineUnits;

// UTF-16LE is read, and stored, as it is where units are kept in that order.
inline bool LittleEndian() {
    const char16_t one = 1;
    return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

class RegFileLines {
public:
    // Reads the header: "REGEDIT4" (8-bit, Windows-1252, or UTF-8 after its byte order mark, as
    // text editors save it) or "Windows Registry Editor Version 5.00" (UTF-16LE after its byte
    // order mark, or UTF-8 with or without one). A file
    // without one is UTF-16LE or UTF-8 after its byte order mark, else 8-bit Windows-1252.
    // Throws ParseError for a header it does not know, or first bytes that are no text (UTF-16
    // big-endian among them).
    explicit RegFileLines(ByteSource& bytes);

    bool HasHeader() const { return header_; }
    // The file has not a byte: what a copy that failed leaves.
    bool HoldsNoByte() const { return noBytes_; }
    // REGEDIT4 writes the hex data of string types as 8-bit text.
    bool Regedit4() const { return regedit4_; }
    // The next line without its line end, valid until the next call; false after the last.
    // Lines end with CRLF or LF; a CR alone, a line too long, or bytes that are no text in the
    // file's encoding throw ParseError (line 0 for "not a registry file"). In a file without a
    // header, a `;` outside quotes and a key's brackets ends the line.
    bool Next(std::u16string_view& line);
    // The number of the line Next gave last.
    int Number() const { return number_; }
    // Gives back the memory of the last line while another file is read.
    void ReleaseLine();

private:
    enum class Encoding { kEightBit, kUtf8, kUtf16Le };

    void ReadHeader();
    bool StartsWith(std::string_view text) const;
    void CheckFirstBytesAreText() const;
    bool EndsWithCarriageReturn() const;
    std::size_t UnitBytes() const { return encoding_ == Encoding::kUtf16Le ? 2 : 1; }
    // A UTF-8 sequence takes up to 3 bytes for each unit it decodes into.
    std::size_t MostLineBytes() const {
        return kMostLineUnits * (encoding_ == Encoding::kUtf8 ? 3 : UnitBytes());
    }
    // The unit at this index from the current position, for ASCII tests; 0 past the data.
    char16_t PeekUnit(std::size_t index) const;
    char* Bytes() { return reinterpret_cast<char*>(buffer_.data()); }
    const char* Bytes() const { return reinterpret_cast<const char*>(buffer_.data()); }
    bool Fill();
    void CheckNewUnits();
    // Whether the line read last lies where the buffer's units are known to be text.
    bool InCheckedUnits() const;
    bool ReadRawLine();
    std::size_t FindLineFeed(const char* data, std::size_t size) const;
    std::u16string_view Decode();
    std::u16string_view DecodeUtf16();
    std::u16string_view DecodeBytes();

    ByteSource& bytes_;
    Encoding encoding_ = Encoding::kUtf8;
    // In units, so that a UTF-16 line it holds whole is read where it is.
    std::vector<char16_t> buffer_;
    std::size_t begin_ = 0; // in bytes, as end_
    std::size_t end_ = 0;
    // The buffer's units from begin_ up to here hold no zero and no CR without its LF.
    std::size_t checkedEnd_ = 0;
    bool endOfBytes_ = false;
    bool noBytes_ = false;
    std::string raw_;          // a line that the buffer does not hold whole
    std::string_view rawLine_; // the line's bytes, in raw_ or in the buffer
    bool rawInBuffer_ = false;
    std::u16string line_; // the decoded line, unless it is read in the buffer
    int number_ = 0;
    bool finished_ = false;
    bool header_ = false;
    bool regedit4_ = false;
};

} // namespace engine::regfile
