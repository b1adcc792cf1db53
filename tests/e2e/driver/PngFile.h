// A picture of 32-bit top-down pixels (TopDownBitmap.h) written to a PNG file.
#pragma once

#include "PngWriter.h"

#include <string>

namespace driver {

RgbImage FromTopDownPixels(const void* bits, int width, int height);

// False when the file cannot be written whole.
bool WritePngFile(const std::wstring& path, const RgbImage& image);

} // namespace driver
