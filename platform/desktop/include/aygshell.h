// The Pocket PC shell's interface as the product code sees it on desktop Win32, where the
// shell does not exist: names, layouts and values as on the device. platform/desktop/src
// stands in for it.
#ifndef TAVRINO_DESKTOP_AYGSHELL_H
#define TAVRINO_DESKTOP_AYGSHELL_H

#include <windows.h>

#include <sipapi.h>

#include <pocketpc/ShellLayouts.h>

#ifndef WM_HIBERNATE
#define WM_HIBERNATE 0x03FF
#endif

// Menu bar flags the product code does not use, which the stand-in still answers.
#define SHCMBF_HIDDEN 0x0002
#define SHCMBF_COLORBK 0x0008
#define SHCMBF_HMENU 0x0010

#ifdef __cplusplus
extern "C" {
#endif

BOOL WINAPI SHInitDialog(PSHINITDLGINFO info);
BOOL WINAPI SHCreateMenuBar(SHMENUBARINFO* info);
BOOL WINAPI SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info,
                               DWORD flags);
BOOL WINAPI SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam,
                                    SHACTIVATEINFO* info);
BOOL WINAPI SHInitExtraControls(void);

#ifdef __cplusplus
}
#endif

#endif
