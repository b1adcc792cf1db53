/*
 * Fills the shell's menu-bar description in one of two ways and has MakeBar create the bar. Both
 * callers clear the structure first, so a failure comes back as null.
 */
#include "ui/MenuBars.h"

#include "app/ProgramModule.h"

#include <aygshell.h>

namespace {

// The shell leaves hwndMB as it found it when it cannot make the bar.
HWND MakeBar(SHMENUBARINFO& info) {
    SHCreateMenuBar(&info);
    return info.hwndMB;
}

} // namespace

HWND CreateMenuBar(HWND window, UINT definitionId, DWORD flags, int bitmapId, int bitmapCount,
                   COLORREF background) {
    SHMENUBARINFO info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.dwFlags = flags;
    info.nToolBarId = definitionId;
    // The shell looks up the bar's definition in this module's resources.
    info.hInstRes = ProgramModule();
    info.nBmpId = bitmapId;
    info.cBmpImages = bitmapCount;
    info.hwndMB = NULL;
    info.clrBk = background;
    return MakeBar(info);
}

HWND CreateEmptyMenuBar(HWND window, bool showInputPanelButton) {
    SHMENUBARINFO info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.dwFlags = SHCMBF_EMPTYBAR;
    // The input-panel button is there by default; it takes a flag to remove it.
    if (!showInputPanelButton) {
        info.dwFlags |= SHCMBF_HIDESIPBUTTON;
    }
    return MakeBar(info);
}
