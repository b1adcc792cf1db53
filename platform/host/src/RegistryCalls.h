// The four registry functions the port scan calls, as the host's registry answers them. Each
// host platform gives them their Win32 names: straight, or recorded for the tests.
#pragma once

#include <windows.h>

namespace host::registry {

LONG OpenKey(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG EnumKey(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
             LPWSTR className, LPDWORD classChars, PFILETIME lastWrite);
LONG QueryValue(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                LPDWORD dataBytes);
LONG CloseKey(HKEY key);

} // namespace host::registry
