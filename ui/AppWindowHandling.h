// What only the application's main window does: closing on WM_CLOSE, and its part in the
// shell's activation, settings, low-memory requests and a second start's hand-over.
#pragma once

#include <windows.h>

#include <aygshell.h>

class AppWindowHandling {
public:
    AppWindowHandling();

    // WM_CLOSE ends the program with 2.
    static bool HandleClose(HWND window, UINT message, LRESULT& result);
    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    // The shell keeps its state for the window here from one call to the next.
    SHACTIVATEINFO m_activateInfo;
};
