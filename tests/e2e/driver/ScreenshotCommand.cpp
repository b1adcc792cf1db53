// screenshot: the whole screen as the program's user would see it, into a PNG file.

#include "Commands.h"
#include "Console.h"
#include "PngWriter.h"
#include "TopDownBitmap.h"

#include <windows.h>

#include <optional>

namespace driver {

namespace {

std::optional<RgbImage> CaptureScreen() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO info = TopDownBitmapInfo(width, height);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = bitmap != nullptr ? SelectObject(memory, bitmap) : nullptr;
    const bool copied = bitmap != nullptr &&
                        BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY | CAPTUREBLT);
    GdiFlush();

    std::optional<RgbImage> image;
    if (copied) {
        image.emplace();
        image->width = static_cast<std::uint32_t>(width);
        image->height = static_cast<std::uint32_t>(height);
        const auto* bgrx = static_cast<const std::uint8_t*>(bits);
        const std::size_t pixels = image->width * std::size_t{image->height};
        image->pixels.reserve(pixels * 3);
        for (std::size_t i = 0; i < pixels; ++i) {
            image->pixels.insert(image->pixels.end(),
                                 {bgrx[i * 4 + 2], bgrx[i * 4 + 1], bgrx[i * 4]});
        }
    }
    if (bitmap != nullptr) {
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

bool WriteWholeFile(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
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

} // namespace

int Screenshot(const Arguments& arguments) {
    const auto image = CaptureScreen();
    if (!image) {
        e2e::PrintErrorLine(L"cannot copy the screen");
        return kFailed;
    }
    if (!WriteWholeFile(arguments[0], EncodePng(*image))) {
        e2e::PrintErrorLine(L"cannot write " + arguments[0] + L", error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    return kDone;
}

} // namespace driver
