#include "FollowOwner.h"

#include <commctrl.h>

namespace shell {

namespace {

void Place(HWND owner, HWND follower, Placement placement) {
    const RECT rect = placement(owner);
    const UINT show = IsWindowVisible(owner) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    // Above the owner: in a virtual desktop the platform does not keep it there by itself.
    SetWindowPos(follower, HWND_TOP, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOACTIVATE | show);
}

// One subclass of the owner per follower, told apart by the follower's handle.
LRESULT CALLBACK OwnerProcedure(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                DWORD_PTR data) {
    HWND follower = reinterpret_cast<HWND>(id);
    if (message == WM_NCDESTROY || !IsWindow(follower)) {
        RemoveWindowSubclass(owner, OwnerProcedure, id);
    } else if (message == WM_WINDOWPOSCHANGED) {
        Place(owner, follower, reinterpret_cast<Placement>(data));
    }
    return DefSubclassProc(owner, message, wParam, lParam);
}

} // namespace

void FollowOwner(HWND follower, Placement placement) {
    HWND owner = GetWindow(follower, GW_OWNER);
    if (owner == nullptr) {
        return;
    }
    SetWindowSubclass(owner, OwnerProcedure, reinterpret_cast<UINT_PTR>(follower),
                      reinterpret_cast<DWORD_PTR>(placement));
    Place(owner, follower, placement);
}

} // namespace shell
