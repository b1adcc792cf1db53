// A registry key that closes itself, so that every way out of a scan closes what it opened.
#pragma once

#include <windows.h>

class RegistryKey {
public:
    RegistryKey();
    ~RegistryKey();

    // Opens the key at the path below HKEY_LOCAL_MACHINE for reading; returns the registry's code.
    LONG Open(LPCWSTR path);
    // Takes over a key that is already open.
    void Hold(HKEY key);
    HKEY Get() const { return m_key; }
    void Close();

    // The name of the subkey at the index, into a buffer of kSubkeyNameUnits units.
    LONG EnumerateSubkey(DWORD index, WCHAR* name) const;

private:
    RegistryKey(const RegistryKey&);
    RegistryKey& operator=(const RegistryKey&);

    HKEY m_key;
    bool m_open;
};
