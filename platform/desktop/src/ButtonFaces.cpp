/*
 * Paints a button's face into the caller's device context. Size, label and enabled state are read
 * from the window at each painting, while the pressed state and the flat background come from the
 * caller. Push and flat faces part ways first, then share the text drawing, except for the
 * keyboard picture, which has no label.
 */
#include "ButtonFaces.h"

#include "KeyboardPicture.h"
#include "ShellGeometry.h"

namespace shell {

namespace {

constexpr int kLabelMargin = 6;

UINT TextAlignment(ButtonFace face) {
    switch (face) {
    case ButtonFace::kLabelAtLeft:
        return DT_LEFT;
    case ButtonFace::kLabelAtRight:
        return DT_RIGHT;
    default:
        return DT_CENTER;
    }
}

void PaintText(HWND button, HDC dc, RECT rect, UINT alignment, COLORREF colour) {
    // Holds 63 characters and the terminator; a longer label is cut.
    wchar_t text[64] = {};
    const int length = GetWindowTextW(button, text, 64);
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    // Not clipped: at some resolutions (Tahoma at 120 dpi) Wine draws a text wider than it
    // measures it, and a label put against its right edge would lose its last stroke. The
    // label's margin takes what runs over.
    DrawTextW(dc, text, length, &rect,
              alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // The caller's font goes back, but the text colour and background mode stay changed.
    SelectObject(dc, font);
}

void PaintPush(HWND button, HDC dc, RECT rect, bool pressed, bool enabled) {
    DrawFrameControl(dc, &rect, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    // The label shifts with the sunken frame; rect is a copy, so the caller's stays put.
    if (pressed) {
        OffsetRect(&rect, 1, 1);
    }
    PaintText(button, dc, rect, DT_CENTER, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void PaintFlat(HWND button, HDC dc, RECT rect, ButtonFace face, bool pressed, bool enabled,
               HBRUSH background) {
    FillRect(dc, &rect, pressed ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    // Pressed is tested before enabled, so the ink always suits the highlight filled in above.
    const COLORREF ink = GetSysColor(pressed   ? COLOR_HIGHLIGHTTEXT
                                     : enabled ? COLOR_BTNTEXT
                                               : COLOR_GRAYTEXT);
    if (face == ButtonFace::kKeyboard) {
        PaintKeyboardIcon(dc, rect, ink);
        return;
    }
    // Both sides shrink, so one inset serves labels at either end and leaves centred ones centred.
    InflateRect(&rect, -Scaled(kLabelMargin), 0);
    PaintText(button, dc, rect, TextAlignment(face), ink);
}

} // namespace

void PaintButtonFace(HWND button, HDC dc, ButtonFace face, bool pressed, HBRUSH background) {
    RECT rect;
    GetClientRect(button, &rect);
    const bool enabled = IsWindowEnabled(button) != FALSE;
    if (face == ButtonFace::kPush) {
        PaintPush(button, dc, rect, pressed, enabled);
    } else {
        PaintFlat(button, dc, rect, face, pressed, enabled, background);
    }
}

} // namespace shell
