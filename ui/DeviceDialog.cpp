/*
 * Gives dialogs their shared shell behaviour as one step in a chain of handlers: a false return
 * passes the message on. WM_INITDIALOG leads to Initialise, and WM_COMMAND through OnCommand to
 * CloseWithCode, which ends the dialog in the way its form needs. A title height of 0 switches off
 * both the painting and the moving of the controls.
 */
#include "ui/DeviceDialog.h"

#include "ports/PortListFailure.h"
#include "res/resource.h"
#include "ui/InputPanel.h"
#include "ui/TitleStrip.h"

#include <aygshell.h>

namespace {

// No control of ours carries this id; a static with it would be drawn on the info colour.
const int kTransparentStaticId = 0xFFFE;

} // namespace

DeviceDialog::DeviceDialog(Form form, int titleHeight) : m_form(form), m_titleHeight(titleHeight) {}

bool DeviceDialog::HandleDeviceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        if (m_titleHeight != 0) {
            PaintTitle(window, m_titleHeight);
        }
        return false;
    case WM_SETTINGCHANGE:
        if (wParam != SPI_SETSIPINFO) {
            return false;
        }
        // The shell has shown, hidden or changed the input panel, so the dialog takes its new
        // area.
        FitToInputPanel(window);
        result = 1;
        return true;
    case WM_CTLCOLORSTATIC:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != kTransparentStaticId) {
            return false;
        }
        // The text must not paint its own background over the brush returned below. That is a
        // system brush, which nobody has to delete.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
        return true;
    case WM_INITDIALOG:
        Initialise();
        return false;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), result);
    default:
        return false;
    }
}

// The notification code in the high word does not matter.
bool DeviceDialog::OnCommand(WORD command, LRESULT& result) {
    switch (command) {
    case IDOK:
    case IDCANCEL:
        CloseWithCode(command);
        break;
    case ID_MENU_DONE:
        CloseWithCode(IDOK);
        break;
    case ID_MENU_CANCEL:
        CloseWithCode(IDCANCEL);
        break;
    default:
        return false;
    }
    result = 0;
    return true;
}

void DeviceDialog::CloseWithCode(int code) {
    HWND window = Window();
    if (m_form == Modeless) {
        // EndDialog works only for modal dialogs. A modeless one is destroyed, and its code
        // travels in WM_QUIT to the thread's message loop.
        DestroyWindow(window);
        PostQuitMessage(code);
    } else {
        EndDialog(window, code);
    }
}

UINT DeviceDialog::ExitCodeOfFailure() const {
    try {
        // Throws the current exception again to find its type, so this may be called only while
        // one is being handled; with none the process terminates. Any other type passes on to the
        // caller.
        throw;
    } catch (const PortListFailure& failure) {
        return static_cast<UINT>(failure.Code());
    }
}

// The shell's Done button in the title bar sends IDOK.
void DeviceDialog::Initialise() {
    if (m_titleHeight != 0) {
        // Must happen once only, since each call moves the controls down by the full height again.
        ShiftChildrenBelowTitle(Window(), m_titleHeight);
    }
    SHINITDLGINFO info;
    ZeroMemory(&info, sizeof info);
    info.dwMask = SHIDIM_FLAGS;
    info.hDlg = Window();
    info.dwFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
    SHInitDialog(&info);
}
