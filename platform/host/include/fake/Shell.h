// Test side of the Pocket PC shell stand-in. Reset hides the input panel, empties its
// rectangles and makes the menu bar window 90 again.
#pragma once

#include <windows.h>

#include <aygshell.h>

namespace fake {

// What SipGetInfo reports (its cbSize aside).
void SetInputPanel(DWORD flags, const RECT& visibleDesktop, const RECT& panel);
// The window SHCreateMenuBar puts into hwndMB when it makes a bar.
void SetMenuBarWindow(HWND bar);

} // namespace fake
