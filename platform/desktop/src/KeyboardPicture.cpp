/*
 * Draws two keyboard pictures with plain GDI fills, frames and text, keeping no state between
 * calls. The large one splits its area into equal rows and a fixed number of key widths, then
 * walks a table of row strings, one character per key. The small one is laid out in 96-dpi units,
 * its edges scaled from a common origin, in the colour the caller gives.
 */
#include "KeyboardPicture.h"

#include "ShellGeometry.h"

#include <cwchar>

namespace shell {

namespace {

struct KeyRow {
    const wchar_t* keys;
    int indent; // in half keys
};

// The last row is the space bar.
const KeyRow kRows[] = {
    {L"1234567890-=", 0}, {L"qwertyuiop[]", 1}, {L"asdfghjkl;'", 2}, {L"zxcvbnm,./", 3}, {L" ", 5},
};
// The widest row is the second: 12 keys after half a key of indent make 12.5, so the rows in the
// table fit in 13. A longer row needs a larger number here.
constexpr int kKeysAcross = 13;
constexpr int kSpaceBarKeys = 8;

void PaintKey(HDC dc, RECT key, const wchar_t* label, int length) {
    InflateRect(&key, -1, -1);
    FillRect(dc, &key, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &key, GetSysColorBrush(COLOR_BTNSHADOW));
    DrawTextW(dc, label, length, &key, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The icon in 96-dpi pixels: the outline, keys of 2 x 2 on a grid of 3, the space bar.
constexpr int kIconWidth = 23;
constexpr int kIconHeight = 17;
constexpr int kIconKeyRows = 3;
constexpr int kIconKeysPerRow = 6;

void FillScaled(HDC dc, POINT origin, int left, int top, int right, int bottom, HBRUSH brush) {
    const RECT rect = {origin.x + Scaled(left), origin.y + Scaled(top), origin.x + Scaled(right),
                       origin.y + Scaled(bottom)};
    FillRect(dc, &rect, brush);
}

} // namespace

void PaintKeyboardIcon(HDC dc, const RECT& area, COLORREF ink) {
    const POINT origin = {area.left + (area.right - area.left - Scaled(kIconWidth)) / 2,
                          area.top + (area.bottom - area.top - Scaled(kIconHeight)) / 2};
    HBRUSH brush = CreateSolidBrush(ink);
    const RECT outline = {origin.x, origin.y, origin.x + Scaled(kIconWidth),
                          origin.y + Scaled(kIconHeight)};
    // FrameRect draws a border one unit thick, so a thicker outline is built from nested frames,
    // each a pixel further in.
    for (int line = 0; line < Scaled(1); ++line) {
        RECT frame = outline;
        InflateRect(&frame, -line, -line);
        FrameRect(dc, &frame, brush);
    }
    for (int row = 0; row < kIconKeyRows; ++row) {
        for (int key = 0; key < kIconKeysPerRow; ++key) {
            const int left = 3 + 3 * key;
            const int top = 3 + 3 * row;
            FillScaled(dc, origin, left, top, left + 2, top + 2, brush);
        }
    }
    // Below three rows of keys the space bar takes units 12 to 14, which leaves 3 of the 17 as a
    // bottom margin, the same as at the top.
    const int spaceTop = 3 + 3 * kIconKeyRows;
    FillScaled(dc, origin, 6, spaceTop, kIconWidth - 6, spaceTop + 2, brush);
    DeleteObject(brush);
}

void PaintKeyboard(HDC dc, const RECT& area) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const int rows = static_cast<int>(sizeof kRows / sizeof kRows[0]);
    const int keyWidth = (area.right - area.left) / kKeysAcross;
    const int keyHeight = (area.bottom - area.top) / rows;
    for (int row = 0; row < rows; ++row) {
        const KeyRow& keys = kRows[row];
        const int count = static_cast<int>(std::wcslen(keys.keys));
        // A row of a single character is taken as the space bar. In an area 240 wide a key is 18,
        // so the bar starts at 45 and is 144 wide; the 6 left over by the division stay background
        // at the right.
        const int width = count == 1 ? keyWidth * kSpaceBarKeys : keyWidth;
        RECT key;
        key.left = area.left + keys.indent * keyWidth / 2;
        key.top = area.top + row * keyHeight;
        key.bottom = key.top + keyHeight;
        for (int index = 0; index < count; ++index) {
            key.right = key.left + width;
            PaintKey(dc, key, keys.keys + index, 1);
            key.left = key.right;
        }
    }
    SelectObject(dc, font);
}

} // namespace shell
