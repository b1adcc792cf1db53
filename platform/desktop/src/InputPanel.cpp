#include "InputPanel.h"

#include "KeyboardPicture.h"
#include "ShellGeometry.h"
#include "WindowClass.h"

#include <sipapi.h>

namespace shell {

namespace {

HWND g_panel = nullptr;
// What the shell reports; the window's visibility follows it.
bool g_shown = false;

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(panel, &paint);
        RECT client;
        GetClientRect(panel, &client);
        PaintKeyboard(dc, client);
        EndPaint(panel, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(panel, message, wParam, lParam);
    }
}

// Owned by no window, so that it outlives the dialog that first asked for it.
HWND Panel() {
    if (g_panel == nullptr || !IsWindow(g_panel)) {
        RegisterShellClass(kInputPanelClass, PanelProcedure);
        const RECT rect = InputPanelRect();
        g_panel =
            CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kInputPanelClass,
                            kInputPanelTitle, WS_POPUP, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, nullptr, nullptr, ShellModule(), nullptr);
    }
    return g_panel;
}

// A window follows the panel without a repaint, as the device's programs do, and the
// device's window system paints what it gains once nothing covers it. Wine instead keeps
// each window's pixels, and of a window moved that way only the part then in view: the rest,
// under the panel or under another dialog, would stay black when uncovered.
BOOL CALLBACK Announce(HWND window, LPARAM) {
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

} // namespace

bool InputPanelShown() {
    return g_shown && g_panel != nullptr && IsWindow(g_panel);
}

void ShowInputPanel(bool shown) {
    if (shown == InputPanelShown()) {
        return;
    }
    HWND panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // The windows move while the panel still covers the area that changes hands, so that
    // what the panel leaves is painted by the window that now reaches over it.
    if (shown) {
        const RECT rect = InputPanelRect();
        SetWindowPos(panel, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, SWP_NOACTIVATE);
        ShowWindow(panel, SW_SHOWNOACTIVATE);
        g_shown = true;
        EnumThreadWindows(GetCurrentThreadId(), Announce, 0);
    } else {
        g_shown = false;
        EnumThreadWindows(GetCurrentThreadId(), Announce, 0);
        ShowWindow(panel, SW_HIDE);
    }
}

} // namespace shell
