// The shell's part in a window's activation and setting changes, and the set-up of its
// extra controls. On the device they keep the input panel per window; the simulated panel
// is one for the process and stays as the user leaves it, so there is nothing to do.

#include <aygshell.h>

static_assert(sizeof(SHACTIVATEINFO) == 12);

extern "C" BOOL WINAPI SHHandleWMActivate(HWND, WPARAM, LPARAM, SHACTIVATEINFO*, DWORD) {
    return TRUE;
}

extern "C" BOOL WINAPI SHHandleWMSettingChange(HWND, WPARAM, LPARAM, SHACTIVATEINFO*) {
    return TRUE;
}

extern "C" BOOL WINAPI SHInitExtraControls(void) {
    return TRUE;
}
