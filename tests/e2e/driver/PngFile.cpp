/*
 * Converts the pixels of a 32-bit bitmap into an RgbImage and writes such an image to disk as a
 * PNG.
 */
#include "PngFile.h"

#include <windows.h>

namespace driver {

RgbImage FromTopDownPixels(const void* bits, int width, int height) {
    RgbImage image;
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(height);
    // Four bytes per pixel leave no padding between rows, so one running index covers the whole
    // picture.
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    const std::size_t pixels = image.width * std::size_t{image.height};
    image.pixels.reserve(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        // Memory holds blue, green, red and an unused byte: 11 22 33 00 becomes 33 22 11.
        image.pixels.insert(image.pixels.end(), {bgrx[i * 4 + 2], bgrx[i * 4 + 1], bgrx[i * 4]});
    }
    return image;
}

bool WritePngFile(const std::wstring& path, const RgbImage& image) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    // An existing file of that name is replaced.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

} // namespace driver
