// The program's main window: a modeless full-screen dialog whose list control shows the
// device's serial ports, read once while the window is made.
#pragma once

#include "app/IdleHandler.h"
#include "app/MessageFilter.h"
#include "ui/AppWindowHandling.h"
#include "ui/DeviceDialog.h"

#include <windows.h>

class MainDialog : public DeviceDialog, public MessageFilter, public IdleHandler {
public:
    MainDialog();

    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Gives the modeless dialog its keyboard navigation.
    bool FilterMessage(MSG* message);
    bool OnIdle();

private:
    bool HandleOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Initialise(HWND window);

    AppWindowHandling m_appWindow;
};
