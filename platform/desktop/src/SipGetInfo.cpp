// SipGetInfo: where the simulated input panel is and what it leaves of the screen.

#include "InputPanel.h"
#include "ShellGeometry.h"

#include <sipapi.h>

static_assert(sizeof(SIPINFO) == 48);

extern "C" BOOL WINAPI SipGetInfo(SIPINFO* pSipInfo) {
    if (pSipInfo == nullptr || pSipInfo->cbSize != sizeof(SIPINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool shown = shell::InputPanelShown();
    pSipInfo->fdwFlags = shown ? SIPF_ON : SIPF_OFF;
    pSipInfo->rcVisibleDesktop = shell::VisibleDesktop(shown);
    pSipInfo->rcSipRect = shell::InputPanelRect();
    return TRUE;
}
