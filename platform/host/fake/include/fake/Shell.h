// Test side of the Pocket PC shell stand-in. Reset hides the input panel, empties its
// rectangles, makes the menu bar window 90 again and forgets the last menu-bar request.
#pragma once

#include <windows.h>

#include <aygshell.h>

namespace fake {

// What SipGetInfo reports (its cbSize aside).
void SetInputPanel(DWORD flags, const RECT& visibleDesktop, const RECT& panel);
// The window SHCreateMenuBar puts into hwndMB when it makes a bar.
void SetMenuBarWindow(HWND bar);
// The record the last SHCreateMenuBar was given, as it came in (zeros before the first call).
SHMENUBARINFO LastMenuBarRequest();

} // namespace fake
