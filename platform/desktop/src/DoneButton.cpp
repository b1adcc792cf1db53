#include "DoneButton.h"

#include "FollowOwner.h"
#include "ShellButton.h"
#include "ShellGeometry.h"

namespace shell {

namespace {

// The caption lies between the top of the frame and the client area; the frame is as
// thick at the top as at the sides. A dialog without a caption gets the button at its top.
RECT DoneButtonPlace(HWND dialog) {
    RECT window;
    GetWindowRect(dialog, &window);
    POINT client = {0, 0};
    ClientToScreen(dialog, &client);
    const int frame = client.x - window.left;
    LONG top = window.top + frame;
    LONG bottom = client.y;
    if (bottom - top < Scaled(12)) {
        top = window.top;
        bottom = top + GetSystemMetrics(SM_CYCAPTION);
    }
    const LONG right = window.right - frame - 1;
    return {right - Scaled(32), top + 1, right, bottom - 1};
}

} // namespace

void CreateDoneButton(HWND dialog) {
    HWND button = CreateShellButton(dialog, L"ok", IDOK, WS_POPUP,
                                    WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, DoneButtonPlace(dialog));
    if (button != nullptr) {
        FollowOwner(button, DoneButtonPlace);
    }
}

} // namespace shell
