// A dialog window's object. The platform makes the window from a template; from the window's
// first message on, its messages reach HandleMessage, and the answer goes back to the window
// system the way the dialog manager reads it.
#pragma once

#include <windows.h>

class Dialog {
public:
    Dialog();
    virtual ~Dialog();

    // None until the window's first message; none again once the window has handled
    // WM_DESTROY.
    HWND Window() const { return m_window; }

    // True when the message was handled, with its answer in result (0 unless set).
    virtual bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT& result) = 0;

    // Make the window, bound to this object before its first message is handled. The parameter
    // reaches WM_INITDIALOG as its lParam.
    HWND CreateFromTemplate(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                            LPARAM parameter);
    // Returns when the dialog has ended, with its code or the platform's failure value.
    INT_PTR RunModalFromTemplate(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                 LPARAM parameter);

    // The dialog procedure of every window made this way.
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // No exception may unwind through the window system's frames: one that a handler raises
    // ends the process with the code this gives for it. It is called while the exception is
    // being handled and rethrows it to learn what it is; one it does not know goes on, as the
    // kit itself raises none.
    virtual UINT ExitCodeOfFailure() const;

private:
    Dialog(const Dialog&);
    Dialog& operator=(const Dialog&);

    void Bind(HWND window);
    INT_PTR Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
};
