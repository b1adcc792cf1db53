// The registry functions of a program on the engine: straight onto its registry, recording
// nothing.
#include "engine/RegistryCalls.h"

#include <windows.h>

using namespace engine::registry;

// Each function hands its arguments, unchanged and in order, to its counterpart in
// engine::registry and returns that result as it is. No state is kept here, so handles, argument
// checks and error codes are all settled by the engine.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return OpenKey(key, subKey, options, access, result);
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
                   LPWSTR className, LPDWORD classChars, PFILETIME lastWrite) {
    return EnumKey(key, index, name, nameChars, reserved, className, classChars, lastWrite);
}

// The size pointer goes through too, so the engine reads and writes the caller's own variable.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataBytes) {
    return QueryValue(key, valueName, reserved, type, data, dataBytes);
}

LONG RegCloseKey(HKEY key) {
    return CloseKey(key);
}

// The engine's shorter names matter under the using directive: a function there with this same
// name and signature would make the unqualified call ambiguous.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options,
                     REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result,
                     LPDWORD disposition) {
    return CreateKey(key, subKey, reserved, className, options, access, security, result,
                     disposition);
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataBytes) {
    return SetValue(key, valueName, reserved, type, data, dataBytes);
}
