// SHInitDialog: the input panel put down, the dialog sized, the Done button in its title bar.

#include "DoneButton.h"
#include "InputPanel.h"
#include "ShellGeometry.h"

#include <aygshell.h>

static_assert(sizeof(SHINITDLGINFO) == 12);

namespace {

void SizeDialog(HWND dialog, const RECT& rect) {
    SetWindowPos(dialog, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

extern "C" BOOL WINAPI SHInitDialog(PSHINITDLGINFO pshidi) {
    if (pshidi == nullptr || !IsWindow(pshidi->hDlg)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!(pshidi->dwMask & SHIDIM_FLAGS)) {
        return TRUE;
    }
    const DWORD flags = pshidi->dwFlags;
    if (flags & SHIDIF_SIPDOWN) {
        shell::ShowInputPanel(false);
    }
    // Full screen leaves only the bar's strip; the plain size leaves the panel's too.
    if (flags & SHIDIF_SIZEDLGFULLSCREEN) {
        SizeDialog(pshidi->hDlg, shell::VisibleDesktop(false));
    } else if (flags & SHIDIF_SIZEDLG) {
        SizeDialog(pshidi->hDlg, shell::VisibleDesktop(shell::InputPanelShown()));
    }
    if (flags & SHIDIF_DONEBUTTON) {
        shell::CreateDoneButton(pshidi->hDlg);
    }
    return TRUE;
}
