#include "KeyboardPicture.h"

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
constexpr int kKeysAcross = 13;
constexpr int kSpaceBarKeys = 8;

void PaintKey(HDC dc, RECT key, const wchar_t* label, int length) {
    InflateRect(&key, -1, -1);
    FillRect(dc, &key, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &key, GetSysColorBrush(COLOR_BTNSHADOW));
    DrawTextW(dc, label, length, &key, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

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
