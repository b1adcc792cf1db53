// Text written as UTF-16LE with its byte order mark into a file or a stream, through a buffer
// of its own, so that writing costs the same however long the text and whatever its lines.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf16File {
public:
    // Writes the byte order mark first; the file or the stream stays the caller's.
    explicit Utf16File(std::FILE* file);
    // A stream keeps its failures itself.
    explicit Utf16File(std::ostream& stream);
    Utf16File(const Utf16File&) = delete;
    Utf16File& operator=(const Utf16File&) = delete;

    void Put(char16_t unit) {
        if (used_ == buffer_.size()) {
            Flush();
        }
        buffer_[used_++] = unit;
        line_ = unit == u'\n' ? 0 : line_ + 1;
        longestLine_ = line_ > longestLine_ ? line_ : longestLine_;
    }
    void Put(std::u16string_view text);
    // Text of ASCII characters.
    void PutAscii(std::string_view text);
    // Writes what is buffered, and flushes a stream; false with error() set when any write to
    // a file failed.
    bool Finish();
    const std::string& error() const { return error_; }
    // In units, the line end's CR included.
    std::size_t LongestLine() const { return longestLine_; }

private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::ostream* stream_ = nullptr;
    std::vector<char16_t> buffer_ = std::vector<char16_t>(32768);
    std::size_t used_ = 0;
    std::size_t line_ = 0;
    std::size_t longestLine_ = 0;
    std::string error_;
};

} // namespace engine
