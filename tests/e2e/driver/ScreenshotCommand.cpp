// screenshot: the whole screen as the program's user would see it, into a PNG file.

#include "Commands.h"
#include "Console.h"
#include "PngFile.h"
#include "TopDownBitmap.h"

#include <windows.h>

#include <optional>

namespace driver {

namespace {

// Copies the screen into a bitmap whose pixels this process can read directly, then converts them.
// Empty when the bitmap cannot be made or the copy fails; the device contexts are released either
// way.
std::optional<RgbImage> CaptureScreen() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO info = TopDownBitmapInfo(width, height);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = bitmap != nullptr ? SelectObject(memory, bitmap) : nullptr;
    // CAPTUREBLT brings layered windows into the copy as well.
    const bool copied = bitmap != nullptr &&
                        BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY | CAPTUREBLT);
    // GDI may batch its drawing, so it must be flushed before the pixels are read through the
    // pointer.
    GdiFlush();

    std::optional<RgbImage> image;
    if (copied) {
        // Has to come before DeleteObject, which frees the memory that bits points to.
        image = FromTopDownPixels(bits, width, height);
    }
    if (bitmap != nullptr) {
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

} // namespace

int Screenshot(const Arguments& arguments) {
    const auto image = CaptureScreen();
    if (!image) {
        e2e::PrintErrorLine(L"cannot copy the screen");
        return kFailed;
    }
    if (!WritePngFile(arguments[0], *image)) {
        e2e::PrintErrorLine(L"cannot write " + arguments[0] + L", error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    return kDone;
}

} // namespace driver
