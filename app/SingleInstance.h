// Only one instance runs: a second start hands its command line to the running one, brings it
// to the front and ends.
#pragma once

#include <windows.h>

// S_OK: no running instance was activated, start-up goes on (this process then usually holds
// the mutex for its whole life). S_FALSE: a running instance was activated. E_INVALIDARG: the
// name belongs to a system object that is not a mutex. E_FAIL: no name, or no mutex.
HRESULT ActivateRunningInstance(HINSTANCE instance, LPCWSTR commandLine);
