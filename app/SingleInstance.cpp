#include "app/SingleInstance.h"

#include "res/resource.h"

namespace {

const int kNameUnits = 260;
const int kAttempts = 25;
const DWORD kRetryMilliseconds = 100;

// The mutex's name and the title that the running instance's main window carries.
WCHAR applicationName[kNameUnits];

// The record lives on this stack only for the one synchronous send.
void HandOverCommandLine(HWND running, LPCWSTR commandLine) {
    COPYDATASTRUCT record;
    record.dwData = 0;
    record.cbData = static_cast<DWORD>((wcslen(commandLine) + 1) * sizeof(WCHAR));
    record.lpData = const_cast<WCHAR*>(commandLine);
    SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
}

// The lowest bit asks the shell to bring the window's owned windows forward too.
BOOL BringToFront(HWND running) {
    return SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(running) | 1));
}

} // namespace

HRESULT ActivateRunningInstance(HINSTANCE instance, LPCWSTR commandLine) {
    LoadStringW(instance, IDS_APP_NAME, applicationName, kNameUnits);
    if (applicationName[0] == 0) {
        return E_FAIL;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        HANDLE mutex = CreateMutexW(NULL, FALSE, applicationName);
        const DWORD error = GetLastError();
        if (!mutex) {
            return error == ERROR_INVALID_HANDLE ? E_INVALIDARG : E_FAIL;
        }
        if (error != ERROR_ALREADY_EXISTS) {
            return S_OK; // ours now, kept open until the process ends
        }
        CloseHandle(mutex);
        HWND running = FindWindowW(NULL, applicationName);
        if (!running) {
            Sleep(kRetryMilliseconds); // it may still be making its window
            continue;
        }
        if (commandLine && commandLine[0] != 0) {
            HandOverCommandLine(running, commandLine);
        }
        if (BringToFront(running)) {
            return S_FALSE;
        }
    }
    return S_OK;
}
