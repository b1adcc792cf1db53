// The about box: a modal device dialog with a title strip and an empty menu bar that keeps
// its input-panel button.
#pragma once

#include "ui/DeviceDialog.h"

#include <windows.h>

class AboutDialog : public DeviceDialog {
public:
    // The title strip's height is fixed now, for the object's life.
    AboutDialog();

    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Returns when the box has been closed: 1 or 2, or the platform's failure value.
    INT_PTR RunModal(HWND parent, LPARAM initialisation);
};

// The main window's answer to ID_APP_ABOUT: runs the box over the active window.
void OpenAboutBox();
