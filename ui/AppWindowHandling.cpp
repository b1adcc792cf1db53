/*
 * Handles a main window's messages in two steps that the window's handler calls separately. True
 * means that the message is settled with result; false lets a later step see it.
 */
#include "ui/AppWindowHandling.h"

AppWindowHandling::AppWindowHandling() {
    ZeroMemory(&m_activateInfo, sizeof m_activateInfo);
    // The shell tells the structure's version by its size, so this must follow the clearing.
    m_activateInfo.cbSize = sizeof m_activateInfo;
}

bool AppWindowHandling::HandleClose(HWND window, UINT message, LRESULT& result) {
    if (message != WM_CLOSE) {
        return false;
    }
    DestroyWindow(window);
    PostQuitMessage(IDCANCEL);
    result = 0;
    return true;
}

// A second start's command line is not read; nothing is released on a low-memory request.
bool AppWindowHandling::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result) {
    switch (message) {
    case WM_ACTIVATE:
        SHHandleWMActivate(window, wParam, lParam, &m_activateInfo, 0);
        // The shell has been told, but the message still counts as unhandled, so that default
        // handling can follow.
        return false;
    case WM_SETTINGCHANGE:
        SHHandleWMSettingChange(window, wParam, lParam, &m_activateInfo);
        return false;
    case WM_HIBERNATE:
    case WM_COPYDATA:
        result = 0;
        return true;
    default:
        return false;
    }
}
