/*
 * Fills the main window with the port list and passes its messages along a chain of handlers.
 * Initialise reads the ports, makes the menu bar, joins the thread's message loop and then fills
 * the table.
 */
#include "ui/MainDialog.h"

#include "app/Application.h"
#include "res/resource.h"
#include "ui/AboutDialog.h"
#include "ui/MenuBars.h"
#include "ui/PortTable.h"

MainDialog::MainDialog() : DeviceDialog(Modeless, 0) {}

bool MainDialog::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT& result) {
    // The first step to return true ends the chain, so the order matters. An input-panel change,
    // for example, stops at the device step, while other setting changes go on to m_appWindow.
    return HandleOwnMessage(window, message, wParam, lParam, result) ||
           AppWindowHandling::HandleClose(window, message, result) ||
           HandleDeviceMessage(window, message, wParam, lParam, result) ||
           m_appWindow.HandleMessage(window, message, wParam, lParam, result);
}

// The creation parameter (the command line) is not read.
bool MainDialog::HandleOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM,
                                  LRESULT& result) {
    switch (message) {
    case WM_INITDIALOG:
        Initialise(window);
        result = 0;
        // False, so that the device step also gets WM_INITDIALOG and makes the dialog full screen.
        return false;
    case WM_COMMAND:
        if (LOWORD(wParam) != ID_APP_ABOUT) {
            return false;
        }
        OpenAboutBox();
        result = 0;
        return true;
    default:
        return false;
    }
}

// The scan runs once; its list lives only until the control holds its own copies.
void MainDialog::Initialise(HWND window) {
    PortList ports;
    ports.Enumerate();
    CreateMenuBar(window, IDR_DONE_CANCEL_BAR, 0, 0, 0, 0);
    MessageLoop* loop = TheApplication().FindLoop(GetCurrentThreadId());
    // Without a loop for this thread the window still opens, but its messages do not pass through
    // FilterMessage.
    if (loop) {
        loop->AddFilter(this);
        loop->AddIdleHandler(this);
    }
    HWND list = GetDlgItem(window, IDC_PORT_LIST);
    // Columns come first, because a row's description needs column 1 to exist.
    InsertPortColumns(list);
    InsertPortRows(list, ports);
}

bool MainDialog::FilterMessage(MSG* message) {
    return IsDialogMessageW(Window(), message) != FALSE;
}

bool MainDialog::OnIdle() {
    return false;
}
