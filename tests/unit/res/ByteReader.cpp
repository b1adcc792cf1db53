/*
 * Reads little-endian numbers, UTF-16 text and name-or-ordinal fields from a window of a byte
 * vector, moving a position forward as it goes. The reads check the bytes left through Need, so
 * short data ends in std::out_of_range. The vector is held by reference and shared with the
 * readers Span makes, so it must outlive them and keep its size.
 */
#include "ByteReader.h"

#include "engine/Utf.h"

#include <stdexcept>

namespace resources {

ByteReader::ByteReader(const std::vector<std::uint8_t>& bytes)
    : ByteReader(bytes, 0, bytes.size()) {}

ByteReader::ByteReader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
    : bytes_(bytes), begin_(begin), position_(begin), end_(end) {
    if (begin > end || end > bytes.size()) {
        throw std::out_of_range("span outside the data");
    }
}

// Compares with what is left and does not add count to the position, so a huge count cannot wrap
// around and pass.
void ByteReader::Need(std::size_t count) const {
    if (count > Remaining()) {
        throw std::out_of_range("reading " + std::to_string(count) + " bytes at offset " +
                                std::to_string(Offset()) + " passes the end at " +
                                std::to_string(end_ - begin_));
    }
}

std::uint8_t ByteReader::U8() {
    Need(1);
    return bytes_[position_++];
}

std::uint16_t ByteReader::U16() {
    Need(2);
    const std::uint16_t value = bytes_[position_] | bytes_[position_ + 1] << 8;
    position_ += 2;
    return value;
}

std::uint16_t ByteReader::PeekU16() const {
    Need(2);
    return bytes_[position_] | bytes_[position_ + 1] << 8;
}

std::int16_t ByteReader::I16() {
    return static_cast<std::int16_t>(U16());
}

std::uint32_t ByteReader::U32() {
    const std::uint32_t low = U16();
    const std::uint32_t high = U16();
    return low | high << 16;
}

std::vector<std::uint8_t> ByteReader::Bytes(std::size_t count) {
    Need(count);
    std::vector<std::uint8_t> out(bytes_.begin() + position_, bytes_.begin() + position_ + count);
    position_ += count;
    return out;
}

std::u16string ByteReader::Text() {
    std::u16string text;
    for (char16_t unit = U16(); unit != 0; unit = U16()) {
        text.push_back(unit);
    }
    return text;
}

std::u16string ByteReader::Units(std::size_t count) {
    Need(2 * count);
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(U16());
    }
    return text;
}

NameOrOrdinal ByteReader::ReadNameOrOrdinal() {
    Need(2);
    // FF FF marks a number: FF FF 05 00 is ordinal 5. Otherwise nothing is consumed here, as these
    // two bytes are already the first character.
    if (bytes_[position_] == 0xFF && bytes_[position_ + 1] == 0xFF) {
        position_ += 2;
        return NameOrOrdinal::Ordinal(U16());
    }
    return NameOrOrdinal::Name(Text());
}

void ByteReader::AlignTo4() {
    // At offset 6 this is (4 - 2) % 4 = 2; at offset 8 the outer remainder turns 4 into 0.
    const std::size_t padding = (4 - Offset() % 4) % 4;
    Need(padding);
    position_ += padding;
}

ByteReader ByteReader::Span(std::size_t count) {
    Need(count);
    ByteReader span(bytes_, position_, position_ + count);
    position_ += count;
    return span;
}

std::string Describe(const NameOrOrdinal& value) {
    if (value.isOrdinal) {
        return "#" + std::to_string(value.ordinal);
    }
    return "\"" + engine::ToUtf8(value.name) + "\"";
}

} // namespace resources
