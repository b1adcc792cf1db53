// Host stand-in for the COM library: what start-up and shutdown call.
#pragma once

#include <windows.h>

#define COINIT_MULTITHREADED 0x0

HRESULT CoInitializeEx(LPVOID reserved, DWORD flags);
void CoUninitialize();
