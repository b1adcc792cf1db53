// The shell's menu bars along the bottom of the screen. The bar's buttons send WM_COMMAND with
// their command ids to the window.
#pragma once

#include <windows.h>

// A bar from a menu-bar definition of the program's own resources; null when none was made.
HWND CreateMenuBar(HWND window, UINT definitionId, DWORD flags, int bitmapId, int bitmapCount,
                   COLORREF background);
// A bar without buttons, with or without the input-panel button.
HWND CreateEmptyMenuBar(HWND window, bool showInputPanelButton);
