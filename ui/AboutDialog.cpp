/*
 * Runs the about box from its dialog template. OpenAboutBox keeps the dialog object on its stack
 * while RunModal runs, and HandleMessage adds the menu bar before the shared device handling sees
 * the message.
 */
#include "ui/AboutDialog.h"

#include "app/ProgramModule.h"
#include "res/resource.h"
#include "ui/MenuBars.h"
#include "ui/ScreenResolution.h"

AboutDialog::AboutDialog() : DeviceDialog(Modal, ScaleY(24)) {}

bool AboutDialog::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                LRESULT& result) {
    if (message == WM_INITDIALOG) {
        CreateEmptyMenuBar(window, true);
    }
    // WM_INITDIALOG goes on as well: the shared handling still has to move the controls below the
    // title strip and set the full-screen form.
    return HandleDeviceMessage(window, message, wParam, lParam, result);
}

// A missing template shows only as a failed run.
INT_PTR AboutDialog::RunModal(HWND parent, LPARAM initialisation) {
    HINSTANCE module = ProgramModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCE(IDD_ABOUT_BOX), RT_DIALOG);
    const DLGTEMPLATE* dialogTemplate =
        static_cast<const DLGTEMPLATE*>(LoadResource(module, found));
    return RunModalFromTemplate(module, dialogTemplate, parent, initialisation);
}

// Whatever the box answers, the main window carries on unchanged.
void OpenAboutBox() {
    AboutDialog about;
    HWND parent = GetActiveWindow();
    about.RunModal(parent, 0);
}
