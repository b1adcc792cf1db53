// The COM library's start and end, and the common controls' initialisation: only recorded.
#include "fake/CallLog.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

HRESULT CoInitializeEx(LPVOID reserved, DWORD flags) {
    // Tests whether an answer was scripted, not its value, so a scripted 0 is returned as well.
    if (auto answer = fake::Called("CoInitializeEx", {fake::Pointer(reserved), fake::Hex(flags)})) {
        return static_cast<HRESULT>(*answer);
    }
    return S_OK;
}

void CoUninitialize() {
    fake::Called("CoUninitialize", {});
}

// The structure is read for the log before any scripted answer is seen, so it must not be null
// even when a test scripts the result.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    if (auto answer =
            fake::Called("InitCommonControlsEx", {"{size " + fake::Dec(controls->dwSize) +
                                                  ", icc " + fake::Hex(controls->dwICC) + "}"})) {
        return static_cast<BOOL>(*answer);
    }
    return TRUE;
}
