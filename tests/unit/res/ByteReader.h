// Little-endian reads over a span of bytes; reading past its end throws.
#pragma once

#include "NameOrOrdinal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace resources {

class ByteReader {
public:
    explicit ByteReader(const std::vector<std::uint8_t>& bytes);
    ByteReader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint16_t PeekU16() const;
    std::int16_t I16();
    std::uint32_t U32();
    std::vector<std::uint8_t> Bytes(std::size_t count);
    // Characters up to a terminating zero, which is read but not returned.
    std::u16string Text();
    std::u16string Units(std::size_t count);
    NameOrOrdinal ReadNameOrOrdinal();
    // Alignment counts from the start of the span.
    void AlignTo4();

    std::size_t Offset() const { return position_ - begin_; }
    std::size_t Remaining() const { return end_ - position_; }
    bool AtEnd() const { return position_ == end_; }
    // A reader over the next count bytes; this one moves past them.
    ByteReader Span(std::size_t count);

private:
    void Need(std::size_t count) const;

    const std::vector<std::uint8_t>& bytes_;
    std::size_t begin_;
    std::size_t position_;
    std::size_t end_;
};

} // namespace resources
