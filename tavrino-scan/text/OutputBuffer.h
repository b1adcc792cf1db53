// Output made in place and written to its stream a block at a time: room is made before a
// piece is written, so that a piece costs a copy and no call, and the buffer stays the size of
// a block however long the output.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace scan {

class OutputBuffer {
public:
    explicit OutputBuffer(std::ostream& sink) : sink_(sink), bytes_(kBlockBytes, '\0') {}
    // What was made before an error is written as the stream would have had it.
    ~OutputBuffer() { Flush(); }

    // Where the next bytes go, with room for at least this many.
    char* Room(std::size_t bytes) {
        if (bytes > bytes_.size() - used_) {
            MakeRoom(bytes);
        }
        return &bytes_[used_];
    }
    // The bytes written into the room up to end are the buffer's.
    void Took(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }

    void Append(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }
    void Append(char byte) {
        *Room(1) = byte;
        ++used_;
    }
    void AppendDecimal(std::uint32_t number) {
        const std::size_t kMostDigits = 10;
        char* at = Room(kMostDigits);
        Took(std::to_chars(at, at + kMostDigits, number).ptr);
    }

    void Flush() {
        sink_.write(bytes_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    static const std::size_t kBlockBytes = 8 * 1024;

    void MakeRoom(std::size_t bytes) {
        Flush();
        if (bytes > bytes_.size()) {
            bytes_.resize(bytes);
        }
    }

    std::ostream& sink_;
    std::string bytes_;
    std::size_t used_ = 0;
};

} // namespace scan
