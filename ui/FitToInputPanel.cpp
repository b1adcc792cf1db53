#include "ui/InputPanel.h"

#include <sipapi.h>

// Where the shell cannot tell, the dialog stays where it is rather than shrink to nothing.
void FitToInputPanel(HWND dialog) {
    SIPINFO info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = sizeof info;
    if (!SipGetInfo(&info)) {
        return;
    }
    const RECT& visible = info.rcVisibleDesktop;
    const LONG bottom = (info.fdwFlags & SIPF_ON) ? visible.bottom : info.rcSipRect.bottom;
    MoveWindow(dialog, visible.left, visible.top, visible.right - visible.left,
               bottom - visible.top, FALSE);
}
