// The fuzzer's bytes read front to back as small choices. Past the end every read gives 0,
// so any input, even an empty one, decodes to something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FuzzChoices {
public:
    FuzzChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    // 0 to count - 1; count is at most 256.
    std::size_t Below(std::size_t count) { return Byte() % count; }
    bool Flag() { return Byte() & 1; }
    char16_t Unit() {
        const std::uint8_t low = Byte();
        return static_cast<char16_t>(low | Byte() << 8);
    }
    std::vector<std::uint8_t> Bytes(std::size_t count) {
        std::vector<std::uint8_t> bytes;
        while (bytes.size() < count && next_ < size_) {
            bytes.push_back(data_[next_++]);
        }
        return bytes;
    }
    // One of the table's entries.
    template <typename T, std::size_t N> const T& Pick(const T (&table)[N]) {
        return table[Below(N)];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};
