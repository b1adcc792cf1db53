// Host stand-in for the Pocket PC shell: dialog set-up, menu bars, activation and settings.
#pragma once

#include <windows.h>

#include <sipapi.h>

#include <pocketpc/ShellLayouts.h>

BOOL SHInitDialog(PSHINITDLGINFO info);
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info,
                        DWORD flags);
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);
BOOL SHInitExtraControls();
