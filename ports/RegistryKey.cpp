/*
 * Holds at most one open registry key: taking a new one, through Open or Hold, closes the one
 * before, and the destructor closes the last.
 */
#include "ports/RegistryKey.h"

#include "ports/RegistryPaths.h"

RegistryKey::RegistryKey() : m_key(NULL), m_open(false) {}

RegistryKey::~RegistryKey() {
    Close();
}

LONG RegistryKey::Open(LPCWSTR path) {
    Close();
    HKEY key = NULL;
    const LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key);
    if (result == ERROR_SUCCESS) {
        Hold(key);
    }
    return result;
}

void RegistryKey::Hold(HKEY key) {
    Close();
    m_key = key;
    m_open = true;
}

void RegistryKey::Close() {
    // The flag, not the handle, says whether there is a key to close, so a second Close does
    // nothing.
    if (m_open) {
        RegCloseKey(m_key);
    }
    m_key = NULL;
    m_open = false;
}

LONG RegistryKey::EnumerateSubkey(DWORD index, WCHAR* name) const {
    DWORD nameUnits = kSubkeyNameUnits;
    const LONG result = RegEnumKeyExW(m_key, index, name, &nameUnits, NULL, NULL, NULL, NULL);
    // The name is used as a terminated text; never trust that to the platform alone.
    name[kSubkeyNameUnits - 1] = 0;
    return result;
}
