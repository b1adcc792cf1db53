// Output made in place: room is made before a piece is written, so that a piece costs a copy
// and no call. Kept from port to port, it grows to the largest port's output and no further.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace scan {

class OutputBuffer {
public:
    // Where the next bytes go, with room for at least this many.
    char* Room(std::size_t bytes) {
        if (bytes > bytes_.size() - used_) {
            bytes_.resize(std::max(2 * bytes_.size(), used_ + bytes));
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

    std::string_view View() const { return std::string_view(bytes_.data(), used_); }
    void Clear() { used_ = 0; }

private:
    std::string bytes_;
    std::size_t used_ = 0;
};

} // namespace scan
