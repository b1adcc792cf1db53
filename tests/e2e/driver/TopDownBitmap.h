// The description of a 32-bit bitmap in memory whose rows go from the top down, as the
// screen's: pixel (x, y) is the DWORD y * width + x, blue in its low byte.
#pragma once

#include <windows.h>

namespace driver {

inline BITMAPINFO TopDownBitmapInfo(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace driver
