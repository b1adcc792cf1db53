/*
 * Implements a push button as a window class of its own, usable as a child or as a popup, that
 * never takes activation when clicked. Its state lives in the window's extra bytes, so buttons
 * share nothing. A press captures the mouse, moves update the pressed look while the capture
 * lasts, and a release inside the button sends WM_COMMAND to the parent or owner. Painting hands
 * the face, the pressed state and a background brush to PaintButtonFace.
 */
#include "ShellButton.h"

#include "WindowClass.h"

namespace shell {

namespace {

// The window's extra bytes: the id (a popup has no control id of its own), whether the
// pointer is down on it, and its face.
constexpr int kIdSlot = 0;
constexpr int kPressedSlot = sizeof(LONG_PTR);
constexpr int kFaceSlot = 2 * sizeof(LONG_PTR);
constexpr int kSlotBytes = 3 * sizeof(LONG_PTR);

bool Pressed(HWND button) {
    return GetWindowLongPtrW(button, kPressedSlot) != 0;
}

void SetPressed(HWND button, bool pressed) {
    // Repeated mouse moves on the same side of the edge change nothing, so they cause no repaint.
    if (Pressed(button) != pressed) {
        SetWindowLongPtrW(button, kPressedSlot, pressed);
        InvalidateRect(button, nullptr, TRUE);
    }
}

bool PointerInside(HWND button, LPARAM lParam) {
    RECT client;
    GetClientRect(button, &client);
    // While the mouse is captured the pointer can be left of or above the button, so the
    // coordinates are signed: a low word of 0xFFFB means -5, not 65531.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, point) != FALSE;
}

ButtonFace Face(HWND button) {
    return static_cast<ButtonFace>(GetWindowLongPtrW(button, kFaceSlot));
}

// What the button lies on, as controls ask their parent for it.
HBRUSH Background(HWND button, HDC dc) {
    // For a popup GetParent gives the owner. The brush in the answer stays the property of the
    // window that gave it and is not deleted here.
    HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(button), WM_CTLCOLORBTN,
                                                         reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(button)));
    return brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

void Paint(HWND button) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    // Only a flat face asks: the Done button's owner is the program's dialog.
    const ButtonFace face = Face(button);
    PaintButtonFace(button, dc, face, Pressed(button),
                    face == ButtonFace::kPush ? nullptr : Background(button, dc));
    EndPaint(button, &paint);
}

// Nothing of the button is used after the notice: its receiver may destroy it.
void Release(HWND button, LPARAM lParam) {
    if (GetCapture() != button) {
        return;
    }
    // Decided before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED at once, and
    // its handler clears the pressed state, so a later test would find no click. It also means the
    // button is already drawn as up, or due to be, when the command goes out.
    const bool clicked = Pressed(button) && PointerInside(button, lParam);
    ReleaseCapture();
    if (clicked) {
        const WORD id = static_cast<WORD>(GetWindowLongPtrW(button, kIdSlot));
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }
}

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
        SetCapture(button);
        SetPressed(button, true);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == button) {
            SetPressed(button, PointerInside(button, lParam));
        }
        return 0;
    case WM_LBUTTONUP:
        Release(button, lParam);
        return 0;
    // Arrives both after a normal release and when another window takes the capture, so an
    // interrupted press does not leave the button looking held down.
    case WM_CAPTURECHANGED:
        SetPressed(button, false);
        return 0;
    case WM_ENABLE:
    case WM_SETTEXT: {
        // The default handling comes first because it stores the new text; the repaint then shows
        // it.
        const LRESULT result = DefWindowProcW(button, message, wParam, lParam);
        InvalidateRect(button, nullptr, TRUE);
        return result;
    }
    case WM_PAINT:
        Paint(button);
        return 0;
    default:
        return DefWindowProcW(button, message, wParam, lParam);
    }
}

} // namespace

HWND CreateShellButton(HWND parent, const wchar_t* text, WORD id, DWORD style, DWORD extendedStyle,
                       const RECT& rect, ButtonFace face) {
    RegisterShellClass(kShellButtonClass, ButtonProcedure, kSlotBytes);
    HWND button = CreateWindowExW(extendedStyle, kShellButtonClass, text, style, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                  nullptr, ShellModule(), nullptr);
    if (button != nullptr) {
        // The extra bytes start as zero, so messages handled during creation see id 0 and an
        // unpressed button. The pressed slot needs no setting for the same reason.
        SetWindowLongPtrW(button, kIdSlot, id);
        SetWindowLongPtrW(button, kFaceSlot, static_cast<LONG_PTR>(face));
    }
    return button;
}

} // namespace shell
