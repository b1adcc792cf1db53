/*
 * Builds a complete PNG in memory: the signature, then the IHDR, IDAT and IEND chunks, each
 * appended by PutChunk. The pixels pass through FilteredRows, which puts a filter byte before each
 * row, and StoredZlib, which wraps the result in uncompressed blocks. Adler-32 covers the filtered
 * rows, CRC-32 each chunk's type and body. The image must hold at least width * height * 3 bytes
 * of pixels, as the rows are cut out by that arithmetic.
 */
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace driver {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Starting at `from` lets PutChunk checksum the tail of the growing output without a copy. The
// table, one entry per byte value, is built on the first call and kept.
std::uint32_t Crc32(const Bytes& data, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Both sums stay below 65521, so each fits its 16 bits. The single byte 1 gives a = 2 and b = 2,
// hence 0x00020002.
std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes long.
Bytes StoredZlib(const Bytes& data) {
    constexpr std::size_t kMaxBlock = 0xFFFF;
    Bytes out = {0x78, 0x01};
    std::size_t offset = 0;
    // The body runs once even for empty data, because the stream needs a block marked as last.
    // 70000 bytes become a block of 65535 and a last one of 4465.
    do {
        const std::size_t length = std::min(kMaxBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is followed by its complement, both low byte first: 4465 is 0x1171, written
        // 71 11 8E EE.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
        offset += length;
    } while (offset < data.size());
    PutBigEndian(out, Adler32(data));
    return out;
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& body) {
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
    // The length field counts the body alone, while the checksum covers type and body, so its
    // start is noted after the length is written.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, Crc32(out, typeStart));
}

// Each row starts with filter type 0: the bytes as they are.
Bytes FilteredRows(const RgbImage& image) {
    const std::size_t rowBytes = std::size_t{image.width} * 3;
    Bytes rows;
    rows.reserve((rowBytes + 1) * image.height);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        rows.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return rows;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, image.width);
    PutBigEndian(header, image.height);
    const std::uint8_t depth = 8, colourType = 2, compression = 0, filter = 0, interlace = 0;
    header.insert(header.end(), {depth, colourType, compression, filter, interlace});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(FilteredRows(image)));
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace driver
