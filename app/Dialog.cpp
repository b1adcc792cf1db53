#include "app/Dialog.h"

namespace {

// The object whose window the platform is making, until that window's first message takes
// it. Dialogs are made on the one user-interface thread, so one slot is enough; a creation
// nested in a handler starts after its parent has been bound.
Dialog* dialogBeingCreated = NULL;

void ForgetCreation(Dialog* dialog) {
    if (dialogBeingCreated == dialog) {
        dialogBeingCreated = NULL;
    }
}

Dialog* BoundDialog(HWND window) {
    return reinterpret_cast<Dialog*>(static_cast<LONG_PTR>(GetWindowLongW(window, DWL_USER)));
}

// The dialog manager takes the procedure's own answer for these; for every other message it
// reads the answer from DWL_MSGRESULT.
bool IsAnsweredDirectly(UINT message) {
    switch (message) {
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

} // namespace

Dialog::Dialog() : m_window(NULL) {}

// A window that outlives its object must not reach it any more.
Dialog::~Dialog() {
    ForgetCreation(this);
    if (m_window) {
        SetWindowLongW(m_window, DWL_USER, 0);
    }
}

HWND Dialog::CreateFromTemplate(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                LPARAM parameter) {
    dialogBeingCreated = this;
    HWND window = CreateDialogIndirectParamW(module, dialogTemplate, parent, DialogProc, parameter);
    ForgetCreation(this);
    return window;
}

INT_PTR Dialog::RunModalFromTemplate(HINSTANCE module, const DLGTEMPLATE* dialogTemplate,
                                     HWND parent, LPARAM parameter) {
    dialogBeingCreated = this;
    const INT_PTR code =
        DialogBoxIndirectParamW(module, dialogTemplate, parent, DialogProc, parameter);
    ForgetCreation(this);
    return code;
}

// The window system calls this procedure: a failure that a handler raises ends the process
// here, with the code the dialog gives for it, as if nothing had caught it.
INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* dialog = BoundDialog(window);
    if (!dialog) {
        dialog = dialogBeingCreated;
        if (!dialog) {
            return FALSE;
        }
        dialogBeingCreated = NULL;
        dialog->Bind(window);
    }
    try {
        return dialog->Dispatch(window, message, wParam, lParam);
    } catch (...) {
        ExitProcess(dialog->ExitCodeOfFailure());
    }
}

UINT Dialog::ExitCodeOfFailure() const {
    throw;
}

void Dialog::Bind(HWND window) {
    m_window = window;
    SetWindowLongW(window, DWL_USER, reinterpret_cast<LONG_PTR>(this));
}

INT_PTR Dialog::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    const bool handled = HandleMessage(window, message, wParam, lParam, result);
    if (message == WM_DESTROY) {
        m_window = NULL;
    }
    if (!handled) {
        return FALSE;
    }
    if (IsAnsweredDirectly(message)) {
        return static_cast<INT_PTR>(result);
    }
    SetWindowLongW(window, DWL_MSGRESULT, result);
    return TRUE;
}
