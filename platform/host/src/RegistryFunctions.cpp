// The registry functions of a host tool: straight onto the host's registry, recording nothing.
#include "RegistryCalls.h"

#include <windows.h>

using namespace host::registry;

// Arguments and status pass through unchanged, so null pointers and bad handles are judged by
// OpenKey alone.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return OpenKey(key, subKey, options, access, result);
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
                   LPWSTR className, LPDWORD classChars, PFILETIME lastWrite) {
    return EnumKey(key, index, name, nameChars, reserved, className, classChars, lastWrite);
}

// A size query, with data null, is forwarded like a read; the two are not told apart here.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataBytes) {
    return QueryValue(key, valueName, reserved, type, data, dataBytes);
}

// The unqualified call reaches host::registry through the using directive above.
LONG RegCloseKey(HKEY key) {
    return CloseKey(key);
}
