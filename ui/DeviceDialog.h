// A standard dialog of the Pocket PC shell: full screen with a Done button, following the
// input panel, with a painted title strip when it has one, closed by OK, Cancel and the
// menu bars' Done and Cancel with the codes 1 and 2.
#pragma once

#include "app/Dialog.h"

#include <windows.h>

class DeviceDialog : public Dialog {
public:
    // Modeless: closing destroys the window and ends the thread's loop with the code.
    // Modal: closing ends the modal run with the code.
    enum Form { Modeless, Modal };

    // titleHeight 0: no title strip.
    DeviceDialog(Form form, int titleHeight);

    int TitleHeight() const { return m_titleHeight; }

protected:
    // The shared handling, one step of a dialog's chain.
    bool HandleDeviceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT& result);
    void CloseWithCode(int code);
    // A failure of the port list ends the process with the failure's code.
    UINT ExitCodeOfFailure() const;

private:
    void Initialise();
    bool OnCommand(WORD command, LRESULT& result);

    const Form m_form;
    const int m_titleHeight;
};
