// A PNG file of 8-bit RGB pixels, stored without compression: screenshots of a small
// virtual screen, written by a tool that should need no library.
#pragma once

#include <cstdint>
#include <vector>

namespace driver {

struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels; // rows top to bottom, 3 bytes per pixel
};

std::vector<std::uint8_t> EncodePng(const RgbImage& image);

} // namespace driver
