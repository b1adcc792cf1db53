// The shell's calls whose work the desktop has no use for: accepted as the device accepts them.
#include <aygshell.h>

extern "C" BOOL WINAPI SHHandleWMActivate(HWND, WPARAM, LPARAM, SHACTIVATEINFO*, DWORD) {
    return TRUE;
}

extern "C" BOOL WINAPI SHHandleWMSettingChange(HWND, WPARAM, LPARAM, SHACTIVATEINFO*) {
    return TRUE;
}

extern "C" BOOL WINAPI SHInitExtraControls(void) {
    return TRUE;
}
