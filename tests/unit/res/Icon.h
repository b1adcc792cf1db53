// Icons as stored: the group directory naming the image resources, the images (a bitmap
// header, palette, colour bits and mask), and the .ico file the script takes them from.
#pragma once

#include <cstdint>
#include <vector>

namespace resources {

struct IconFormat {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t bytes = 0;
};

struct GroupIconEntry {
    IconFormat format;
    std::uint16_t id = 0; // the icon resource holding the image
};

struct GroupIcon {
    std::uint16_t reserved = 0;
    std::uint16_t type = 0;
    std::vector<GroupIconEntry> entries;
};

// Throws unless the data is exactly the directory and its 14-byte entries.
GroupIcon ReadGroupIcon(const std::vector<std::uint8_t>& data);

struct BitmapHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // colour bits and mask together: twice the icon's height
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};

// An uncompressed 4-bit icon image.
struct IconImage {
    BitmapHeader header;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::uint8_t> colourBits;
    std::vector<std::uint8_t> maskBits;

    int Width() const { return header.width; }
    int Height() const { return header.height / 2; }
    // Rows counted from the top, as the picture is seen.
    unsigned ColourIndex(int x, int y) const;
    bool Transparent(int x, int y) const;
};

// Throws unless the data is a 4-bit image of exactly its size.
IconImage ReadIconImage(const std::vector<std::uint8_t>& data);

struct IcoFileEntry {
    IconFormat format;
    std::vector<std::uint8_t> image;
};

std::vector<IcoFileEntry> ReadIcoFile(const std::vector<std::uint8_t>& bytes);

} // namespace resources
