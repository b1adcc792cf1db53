// draw-text: a text drawn as a title strip draws its caption, in a Tahoma of a given height
// and weight, into a PNG file, so that a case can hold the caption on the screen against
// the same text in another weight.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "PngFile.h"
#include "TopDownBitmap.h"

#include <windows.h>

namespace driver {

namespace {

constexpr int kMargin = 8;

// The text in the highlight colour on the button highlight, with room around it; false when
// no bitmap could be had.
bool DrawCaption(HDC dc, HFONT font, const std::wstring& text, RgbImage& image) {
    HGDIOBJ previousFont = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int width = extent.cx + 2 * kMargin;
    const int height = extent.cy + 2 * kMargin;
    BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        TextOutW(dc, kMargin, kMargin, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
        image = FromTopDownPixels(bits, width, height);
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    SelectObject(dc, previousFont);
    return bitmap != nullptr;
}

} // namespace

// FILE.png PIXEL_HEIGHT WEIGHT TEXT
int DrawCaptionText(const Arguments& arguments) {
    const auto height = ParseNumber(arguments[1]);
    const auto weight = ParseNumber(arguments[2]);
    if (!height || !weight) {
        return kBadArguments;
    }
    LOGFONTW description = {};
    description.lfHeight = -static_cast<LONG>(*height);
    description.lfWeight = static_cast<LONG>(*weight);
    description.lfCharSet = ANSI_CHARSET;
    lstrcpyW(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    RgbImage image;
    const bool drawn = font != nullptr && DrawCaption(dc, font, arguments[3], image);
    DeleteDC(dc);
    if (font != nullptr) {
        DeleteObject(font);
    }
    if (!drawn) {
        e2e::PrintErrorLine(L"cannot make a font and a bitmap to draw in");
        return kFailed;
    }
    if (!WritePngFile(arguments[0], image)) {
        e2e::PrintErrorLine(L"cannot write " + arguments[0]);
        return kFailed;
    }
    return kDone;
}

} // namespace driver
