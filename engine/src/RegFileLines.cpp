#include "RegFileLines.h"

#include "Windows1252.h"

#include "engine/Utf.h"

#include <cstdint>
#include <cstring>

namespace engine::regfile {
namespace {

const std::size_t kBufferBytes = 64 * 1024;
const std::string_view kEightBitHeader = "REGEDIT4";
const std::string_view kUnicodeHeader = "Windows Registry Editor Version 5.00";
// Made when told, so that nothing is allocated before main.
std::string LineTooLong() {
    return "line longer than " + std::to_string(kMostLineUnits) + " UTF-16 units";
}
const char kCarriageReturnAlone[] =
    "a carriage return (CR) without a line feed: lines must end with CRLF or LF";

bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

// The header's own text and nothing after it but blanks.
bool IsHeader(std::u16string_view line, std::string_view header) {
    if (line.size() < header.size()) {
        return false;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i < header.size() ? line[i] != static_cast<unsigned char>(header[i])
                              : !IsBlank(line[i])) {
            return false;
        }
    }
    return true;
}

// The device tools' files let a `;` start a comment after a value or a key.
std::u16string_view WithoutComment(std::u16string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) {
        ++at;
    }
    bool bracketed = at < line.size() && line[at] == u'[';
    bool quoted = false;
    for (; at < line.size(); ++at) {
        const char16_t unit = line[at];
        if (quoted) {
            const bool escape = unit == u'\\' && at + 1 < line.size() &&
                                (line[at + 1] == u'\\' || line[at + 1] == u'"');
            at += escape ? 1 : 0;
            quoted = escape || unit != u'"';
        } else if (bracketed) {
            bracketed = unit != u']';
        } else if (unit == u'"') {
            quoted = true;
        } else if (unit == u';') {
            return line.substr(0, at);
        }
    }
    return line;
}

// Each unit but the last is no zero, and a CR is followed by LF; a loop without an early end,
// which the compiler does many units at a time.
bool NoZeroNorCarriageReturnAlone(const char16_t* units, std::size_t count) {
    char16_t zero = 0;
    char16_t alone = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        zero |= units[i] == 0;
        alone |= (units[i] == '\r') & (units[i + 1] != '\n');
    }
    return zero == 0 && alone == 0;
}

// Text has no zero bytes, and no bytes that its encoding does not allow: a file that does is
// no registry file, whatever its first line says.
[[noreturn]] void NotText(int line, const std::string& what, const std::string& why = "") {
    throw ParseError{0, "not a registry file: " + what + " in line " + std::to_string(line) + why};
}

const char kUtf16BigEndian[] = "UTF-16 big-endian is not a registry editor's format: save it "
                               "as UTF-16 LE or REGEDIT4";

[[noreturn]] void ZeroByte(int line) {
    NotText(line, "a zero byte", " (binary data, or UTF-16 without its byte order mark)");
}

} // namespace

RegFileLines::RegFileLines(ByteSource& bytes) : bytes_(bytes), buffer_(kBufferBytes / 2) {
    ReadHeader();
}

void RegFileLines::ReadHeader() {
    while (end_ < 64 && Fill()) {
    }
    const std::string_view start(Bytes(), end_);
    noBytes_ = end_ == 0;
    if (start.substr(0, 2) == "\xFE\xFF") {
        throw ParseError{0, kUtf16BigEndian};
    }
    if (start.substr(0, 2) == "\xFF\xFE") {
        encoding_ = Encoding::kUtf16Le;
        begin_ = 2;
    } else if (start.substr(0, 3) == "\xEF\xBB\xBF") {
        begin_ = 3;
    }
    std::string_view header = kUnicodeHeader;
    if (begin_ == 0 && !StartsWith(kUnicodeHeader)) {
        encoding_ = Encoding::kEightBit;
        header = kEightBitHeader;
    } else if (encoding_ == Encoding::kUtf8 && StartsWith(kEightBitHeader)) {
        header = kEightBitHeader;
    }
    header_ = StartsWith(header);
    regedit4_ = header_ && header == kEightBitHeader;
    // The first bytes were read before their encoding was known.
    checkedEnd_ = begin_;
    CheckNewUnits();
    if (!header_) {
        CheckFirstBytesAreText();
        return;
    }
    // A file whose lines end with CR alone is one long line: say so before reading it.
    std::size_t at = header.size();
    while (IsBlank(PeekUnit(at))) {
        ++at;
    }
    if (PeekUnit(at) == u'\r' && PeekUnit(at + 1) != u'\n' && PeekUnit(at + 1) != 0) {
        throw ParseError{1, kCarriageReturnAlone};
    }
    std::u16string_view line;
    if (!Next(line) || !IsHeader(line, header)) {
        throw ParseError{1, kUnknownHeader};
    }
}

bool RegFileLines::StartsWith(std::string_view text) const {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (PeekUnit(at) != static_cast<unsigned char>(text[at])) {
            return false;
        }
    }
    return true;
}

// As far as the first buffer holds it, so that a file of binary data is refused at once.
// Binary data is told as such before a CR of the first line, which it may hold as well.
void RegFileLines::CheckFirstBytesAreText() const {
    const std::size_t units = (end_ - begin_) / UnitBytes();
    int line = 1;
    for (std::size_t at = 0; at < units && encoding_ != Encoding::kUtf16Le; ++at) {
        const char16_t unit = PeekUnit(at);
        if (unit == 0) {
            ZeroByte(line);
        }
        line += unit == u'\n' ? 1 : 0;
    }
    for (std::size_t at = 0; at + 1 < units && PeekUnit(at) != u'\n'; ++at) {
        if (PeekUnit(at) == u'\r' && PeekUnit(at + 1) != u'\n') {
            throw ParseError{1, kCarriageReturnAlone};
        }
    }
}

char16_t RegFileLines::PeekUnit(std::size_t index) const {
    const std::size_t at = begin_ + index * UnitBytes();
    if (at + UnitBytes() > end_) {
        return 0;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(Bytes());
    if (encoding_ != Encoding::kUtf16Le) {
        return bytes[at];
    }
    return static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool RegFileLines::Next(std::u16string_view& line) {
    if (finished_) {
        return false;
    }
    raw_.clear();
    rawLine_ = {};
    rawInBuffer_ = false;
    finished_ = !ReadRawLine();
    ++number_;
    if (EndsWithCarriageReturn()) {
        rawLine_.remove_suffix(UnitBytes());
    }
    if (rawLine_.size() > MostLineBytes()) {
        throw ParseError{number_, LineTooLong()};
    }
    const std::u16string_view text = Decode();
    if (text.size() > kMostLineUnits) {
        throw ParseError{number_, LineTooLong()};
    }
    line = header_ ? text : WithoutComment(text);
    return true;
}

bool RegFileLines::EndsWithCarriageReturn() const {
    const std::size_t size = rawLine_.size();
    if (encoding_ != Encoding::kUtf16Le) {
        return size >= 1 && rawLine_[size - 1] == '\r';
    }
    return size >= 2 && size % 2 == 0 && rawLine_[size - 2] == '\r' && rawLine_[size - 1] == 0;
}

void RegFileLines::ReleaseLine() {
    std::string().swap(raw_);
    rawLine_ = {};
    std::u16string().swap(line_);
}

bool RegFileLines::Fill() {
    if (endOfBytes_) {
        return false;
    }
    std::memmove(Bytes(), Bytes() + begin_, end_ - begin_);
    end_ -= begin_;
    checkedEnd_ = checkedEnd_ > begin_ ? checkedEnd_ - begin_ : 0;
    begin_ = 0;
    const std::size_t count = bytes_.Read(Bytes() + end_, kBufferBytes - end_);
    endOfBytes_ = count == 0;
    end_ += count;
    CheckNewUnits();
    return count != 0;
}

// DecodeUtf16's checks, a buffer at a time rather than a line at a time: each line they find
// clean, in the buffer, needs no check of its own. The last unit waits for the next, which may
// be its LF. (8-bit text is checked as it is widened, which costs next to nothing more.)
void RegFileLines::CheckNewUnits() {
    if (encoding_ != Encoding::kUtf16Le || !LittleEndian()) {
        return;
    }
    const std::size_t from = checkedEnd_ > begin_ ? checkedEnd_ : begin_;
    const std::size_t units = (end_ - from) / 2;
    if (units >= 2 && NoZeroNorCarriageReturnAlone(buffer_.data() + from / 2, units)) {
        checkedEnd_ = from + (units - 1) * 2;
    }
}

bool RegFileLines::InCheckedUnits() const {
    return rawInBuffer_ &&
           static_cast<std::size_t>(rawLine_.data() + rawLine_.size() - Bytes()) <= checkedEnd_;
}

// The bytes up to the next line feed, which is passed over, into rawLine_; false when the file
// ended first. A line the buffer holds whole is not copied: one that the buffer holds only the
// start of is moved to its front first, and only a line longer than the buffer is copied.
bool RegFileLines::ReadRawLine() {
    for (;;) {
        const std::size_t whole = (end_ - begin_) / UnitBytes() * UnitBytes();
        const char* data = Bytes() + begin_;
        const std::size_t lineFeed = FindLineFeed(data, whole);
        const std::size_t taken = lineFeed == std::string::npos ? whole : lineFeed;
        // Room for the CR of a CRLF line end, which Next takes off before it counts.
        if (raw_.size() + taken > MostLineBytes() + UnitBytes()) {
            throw ParseError{number_ + 1, LineTooLong()};
        }
        if (lineFeed != std::string::npos && raw_.empty()) {
            rawLine_ = std::string_view(data, taken);
            rawInBuffer_ = true;
            begin_ += taken + UnitBytes();
            return true;
        }
        if (lineFeed == std::string::npos && raw_.empty() && begin_ > 0 && !endOfBytes_) {
            Fill();
            continue;
        }
        raw_.append(data, taken);
        begin_ += taken;
        if (lineFeed != std::string::npos) {
            begin_ += UnitBytes();
            rawLine_ = raw_;
            return true;
        }
        if (!Fill()) {
            raw_.append(Bytes() + begin_, end_ - begin_);
            begin_ = end_;
            rawLine_ = raw_;
            return false;
        }
    }
}

std::size_t RegFileLines::FindLineFeed(const char* data, std::size_t size) const {
    for (std::size_t from = 0; from < size;) {
        const void* found = std::memchr(data + from, '\n', size - from);
        if (!found) {
            break;
        }
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (encoding_ != Encoding::kUtf16Le ||
            (at % 2 == 0 && at + 1 < size && data[at + 1] == 0)) {
            return at;
        }
        from = at + 1;
    }
    return std::string::npos;
}

std::u16string_view RegFileLines::Decode() {
    return encoding_ == Encoding::kUtf16Le ? DecodeUtf16() : DecodeBytes();
}

// Each check is a loop without an early end, over units of one width, which the compiler does
// many units at a time; the faults are told in the order: no text, then a CR alone.
std::u16string_view RegFileLines::DecodeUtf16() {
    if (rawLine_.size() % 2 != 0) {
        NotText(number_, "an odd byte at the end of UTF-16 text");
    }
    std::u16string_view text;
    if (rawInBuffer_ && LittleEndian()) {
        // At an even offset of the buffer's units: the line's own units.
        const char16_t* units = buffer_.data() + (rawLine_.data() - Bytes()) / 2;
        text = std::u16string_view(units, rawLine_.size() / 2);
    } else {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(rawLine_.data());
        line_.resize(rawLine_.size() / 2);
        char16_t* units = line_.data();
        for (std::size_t i = 0; i < line_.size(); ++i) {
            units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        }
        text = line_;
    }
    if (InCheckedUnits()) {
        return text;
    }
    std::uint16_t zero = 0;
    std::uint16_t carriageReturn = 0;
    for (const char16_t unit : text) {
        zero |= static_cast<std::uint16_t>(unit == 0);
        carriageReturn |= static_cast<std::uint16_t>(unit == u'\r');
    }
    if (zero != 0) {
        NotText(number_, "a zero character", " (binary data)");
    }
    if (carriageReturn != 0) {
        throw ParseError{number_, kCarriageReturnAlone};
    }
    return text;
}

// Text that is all ASCII, as most is, is the same in both encodings: it is widened as it is
// checked.
std::u16string_view RegFileLines::DecodeBytes() {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(rawLine_.data());
    const std::size_t size = rawLine_.size();
    // Only grown: the units past the line's are left as they are.
    if (line_.size() < size) {
        line_.resize(size);
    }
    char16_t* units = line_.data();
    unsigned char zero = 0;
    unsigned char carriageReturn = 0;
    unsigned char highBits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        units[i] = bytes[i];
        zero |= static_cast<unsigned char>(bytes[i] == 0);
        carriageReturn |= static_cast<unsigned char>(bytes[i] == '\r');
        highBits |= bytes[i];
    }
    if (zero != 0) {
        ZeroByte(number_);
    }
    std::size_t length = size;
    if (highBits >= 0x80 && encoding_ == Encoding::kUtf8) {
        line_.clear();
        if (!AppendFromUtf8(rawLine_, line_)) {
            NotText(number_, "bytes that are not UTF-8");
        }
        length = line_.size();
    } else if (highBits >= 0x80) {
        for (std::size_t i = 0; i < size; ++i) {
            units[i] = FromWindows1252(bytes[i]);
        }
    }
    if (carriageReturn != 0) {
        throw ParseError{number_, kCarriageReturnAlone};
    }
    return std::u16string_view(line_.data(), length);
}

} // namespace engine::regfile
