// Kernel stand-in declarations: the named mutex, the thread's last error, sleeping, the end
// of the process, and the module's resources.
#pragma once

#include "win/base.h"

typedef struct HRSRC__* HRSRC;
typedef HANDLE HGLOBAL;

#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#define RT_DIALOG MAKEINTRESOURCE(5)

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
BOOL CloseHandle(HANDLE object);
DWORD GetLastError();
void SetLastError(DWORD error);
void Sleep(DWORD milliseconds);
// On the host the stand-in records the call and throws fake::ProcessExit: the test decides.
[[noreturn]] void ExitProcess(UINT exitCode);

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferUnits);
