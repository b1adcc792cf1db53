// A text file written as UTF-16LE with its byte order mark, through a buffer of its own, so
// that writing costs the same however long the text and whatever its lines.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace scan {

class Utf16File {
public:
    Utf16File() = default;
    ~Utf16File();
    Utf16File(const Utf16File&) = delete;
    Utf16File& operator=(const Utf16File&) = delete;

    // Creates or empties the file and writes the byte order mark; false with error() set.
    bool Open(const std::string& path);
    void Put(char16_t unit) {
        if (used_ == buffer_.size()) {
            Flush();
        }
        buffer_[used_++] = unit;
    }
    void Put(std::u16string_view text);
    // Text of ASCII characters.
    void PutAscii(std::string_view text);
    // Writes what is buffered and closes the file; false with error() set when any write failed.
    bool Close();
    const std::string& error() const { return error_; }

private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::vector<char16_t> buffer_ = std::vector<char16_t>(32768);
    std::size_t used_ = 0;
    std::string error_;
};

} // namespace scan
