// text-ink: how wide a text's ink is when drawn whole in the GUI font, as the menu bar's
// labels are, so that a case can tell a label drawn whole from one cut at its edge.

#include "Commands.h"
#include "Console.h"
#include "TopDownBitmap.h"

#include <windows.h>

#include <string>

namespace driver {

namespace {

// The columns of a 32-bit top-down bitmap that hold anything but the background.
int InkWidth(const DWORD* pixels, int width, int height, DWORD background) {
    int first = width;
    int last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[y * width + x] & 0xFFFFFF) != background) {
                first = x < first ? x : first;
                last = x > last ? x : last;
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

DWORD FaceColour() {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
}

// Draws the text on the button face in the DC's font into a bitmap of width x height, from
// (16, 16), and measures it; -1 when no bitmap could be had.
int DrawnInkWidth(HDC dc, const std::wstring& text, int width, int height) {
    BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return -1;
    }
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT room = {16, 16, width, height};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    GdiFlush();
    const int ink = InkWidth(static_cast<const DWORD*>(bits), width, height, FaceColour());
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    return ink;
}

} // namespace

// Prints the width in pixels of TEXT's ink, drawn without clipping with room all round.
int TextInk(const Arguments& arguments) {
    const std::wstring& text = arguments[0];
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int ink = DrawnInkWidth(dc, text, extent.cx * 2 + 32, extent.cy * 2 + 32);
    SelectObject(dc, font);
    DeleteDC(dc);
    if (ink < 0) {
        e2e::PrintErrorLine(L"cannot make a bitmap to draw in");
        return kFailed;
    }
    e2e::PrintLine(std::to_wstring(ink));
    return kDone;
}

} // namespace driver
