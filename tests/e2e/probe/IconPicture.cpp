/*
 * Tells whether two icons look the same by drawing them and comparing the pixels. The sizes must
 * match first; then each icon is drawn at that size over the same grey background into a 32-bit
 * bitmap of its own, so transparent parts do not depend on what lay beneath and both buffers have
 * the same length. A null handle, a size that cannot be read or a bitmap that cannot be created
 * gives false.
 */
#include "IconPicture.h"

#include <vector>

namespace probe {

namespace {

struct IconSize {
    int width = 0;
    int height = 0;
    bool operator==(const IconSize& other) const {
        return width == other.width && height == other.height;
    }
};

IconSize SizeOf(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) {
        return {};
    }
    BITMAP bitmap = {};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

// The icon drawn over a fixed background, as 32-bit pixels.
std::vector<DWORD> Pixels(HICON icon, IconSize size) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<DWORD> pixels;
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        RECT all = {0, 0, size.width, size.height};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        DrawIconEx(memory, 0, 0, icon, size.width, size.height, 0, nullptr, DI_NORMAL);
        // GDI may batch drawing calls, and they must be finished before the bitmap's memory is
        // read directly.
        GdiFlush();
        const DWORD* begin = static_cast<const DWORD*>(bits);
        pixels.assign(begin, begin + size.width * size.height);
        // A bitmap cannot be deleted while it is selected into a device context, so the previous
        // one goes back first.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    return pixels;
}

} // namespace

bool SamePicture(HICON first, HICON second) {
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const IconSize size = SizeOf(first);
    if (size.width == 0 || !(SizeOf(second) == size)) {
        return false;
    }
    const std::vector<DWORD> pixels = Pixels(first, size);
    // Two failed drawings would both be empty and compare equal, hence the test for empty.
    return !pixels.empty() && pixels == Pixels(second, size);
}

} // namespace probe
