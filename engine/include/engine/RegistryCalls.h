// The four registry functions the port scan calls, and the two a tool writes with, as the
// engine's registry answers them. Each platform on the engine gives them their Win32 names:
// straight (engine/api), or recorded for the tests (platform/host/fake).
#pragma once

#include <windows.h>

namespace engine::registry {

LONG OpenKey(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG EnumKey(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
             LPWSTR className, LPDWORD classChars, PFILETIME lastWrite);
LONG QueryValue(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                LPDWORD dataBytes);
LONG CloseKey(HKEY key);
// The 512-level limit counts from the key given, which need not be a root.
LONG CreateKey(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options,
               REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LONG SetValue(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
              DWORD dataBytes);

} // namespace engine::registry
