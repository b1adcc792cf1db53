/*
 * Decodes three layouts: the icon group that lists images, a single 4-bit image, and an icon file
 * holding both a directory and its images. The two directories share the same leading format
 * fields and differ in what follows: a resource id in the group, a file offset in the icon file.
 * Pixel lookups work on the raw rows kept by the image reader, computing row widths with the same
 * helper that sized them.
 */
#include "Icon.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

namespace {

constexpr std::uint16_t kGroupEntrySize = 14;
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr int kPaletteSize = 16;

IconFormat ReadFormat(ByteReader& data) {
    IconFormat format;
    format.width = data.U8();
    format.height = data.U8();
    format.colourCount = data.U8();
    format.reserved = data.U8();
    format.planes = data.U16();
    format.bitCount = data.U16();
    format.bytes = data.U32();
    return format;
}

std::size_t RowBytes(int width, int bitsPerPixel) {
    // Rows are padded to whole 32-bit words: 32 pixels at 4 bits are 128 bits, so 16 bytes; 16
    // pixels at 1 bit still take 4 bytes.
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

BitmapHeader ReadBitmapHeader(ByteReader& data) {
    BitmapHeader header;
    header.size = data.U32();
    header.width = static_cast<std::int32_t>(data.U32());
    header.height = static_cast<std::int32_t>(data.U32());
    header.planes = data.U16();
    header.bitCount = data.U16();
    header.compression = data.U32();
    header.imageSize = data.U32();
    header.xPixelsPerMetre = static_cast<std::int32_t>(data.U32());
    header.yPixelsPerMetre = static_cast<std::int32_t>(data.U32());
    header.coloursUsed = data.U32();
    header.coloursImportant = data.U32();
    return header;
}

} // namespace

GroupIcon ReadGroupIcon(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    GroupIcon group;
    group.reserved = data.U16();
    group.type = data.U16();
    const std::uint16_t count = data.U16();
    // The directory header takes 6 bytes, so two entries need 6 + 28 = 34. Reserved and type are
    // passed on unchecked for the caller to judge.
    if (bytes.size() != 6u + kGroupEntrySize * count) {
        throw std::runtime_error("icon group of " + std::to_string(count) + " entries in " +
                                 std::to_string(bytes.size()) + " bytes");
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        GroupIconEntry entry;
        entry.format = ReadFormat(data);
        entry.id = data.U16();
        group.entries.push_back(entry);
    }
    return group;
}

IconImage ReadIconImage(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    IconImage image;
    image.header = ReadBitmapHeader(data);
    const BitmapHeader& h = image.header;
    // These conditions must come before any size is worked out: the dimensions have to be
    // positive, and the height even because it covers the colour rows and the mask rows in equal
    // halves.
    if (h.size != kBitmapHeaderSize || h.bitCount != 4 || h.compression != 0 || h.width <= 0 ||
        h.height <= 0 || h.height % 2 != 0) {
        throw std::runtime_error("not an uncompressed 4-bit icon image");
    }
    for (int i = 0; i < kPaletteSize; ++i) {
        // The bytes lie as blue, green, red and an unused one; read little-endian they give
        // 0x00RRGGBB once the top byte is cleared.
        image.palette.push_back(data.U32() & 0x00FFFFFF);
    }
    // A 32 by 32 icon has 16 * 32 = 512 bytes of colour, then 4 * 32 = 128 of mask.
    image.colourBits = data.Bytes(RowBytes(image.Width(), 4) * image.Height());
    image.maskBits = data.Bytes(RowBytes(image.Width(), 1) * image.Height());
    if (!data.AtEnd()) {
        throw std::runtime_error("icon image has " + std::to_string(data.Remaining()) +
                                 " bytes after its mask");
    }
    return image;
}

unsigned IconImage::ColourIndex(int x, int y) const {
    // Rows are stored bottom first, so in a 32-high icon y = 0 is stored row 31. Callers keep x
    // and y inside the picture; at() checks only against the whole buffer.
    const std::size_t row = static_cast<std::size_t>(Height() - 1 - y);
    const std::uint8_t pair = colourBits.at(row * RowBytes(Width(), 4) + x / 2);
    // Two pixels share a byte, the left one in the high half.
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

bool IconImage::Transparent(int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(Height() - 1 - y);
    const std::uint8_t bits = maskBits.at(row * RowBytes(Width(), 1) + x / 8);
    // The leftmost pixel is the highest bit: x = 0 tests bit 7 and x = 10 tests bit 5 of the
    // second byte. A set bit means transparent.
    return (bits >> (7 - x % 8) & 1) != 0;
}

std::vector<IcoFileEntry> ReadIcoFile(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    // The operands of || run left to right, so the first unit is read before the second.
    if (data.U16() != 0 || data.U16() != 1) {
        throw std::runtime_error("not an icon file");
    }
    const std::uint16_t count = data.U16();
    std::vector<IcoFileEntry> entries;
    for (std::uint16_t i = 0; i < count; ++i) {
        IcoFileEntry entry;
        entry.format = ReadFormat(data);
        const std::uint32_t offset = data.U32();
        // The offset counts from the start of the file, so a separate reader takes the image and
        // the directory reader stays at the next entry. A range outside the file throws.
        ByteReader image(bytes, offset, std::size_t{offset} + entry.format.bytes);
        entry.image = image.Bytes(entry.format.bytes);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace resources
