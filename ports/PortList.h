// The serial ports of the device, in the order the scan found them. The list owns its entries.
#pragma once

#include "ports/PortEntry.h"
#include "ports/PortListFailure.h"
#include "ports/Text.h"

#include <windows.h>

class PortScanObserver;

class PortList {
public:
    PortList();
    ~PortList();

    // Takes ownership of the entry and returns its index. Raises PortListFailure(E_OUTOFMEMORY)
    // when the storage must grow and cannot; the entry then stays the caller's.
    UINT Add(PortEntry* entry);
    UINT GetCount() const { return m_count; }
    // Raises PortListFailure(E_INVALIDARG) for an index not below the count.
    const PortEntry& GetAt(UINT index) const;
    UINT GetCapacity() const { return m_capacity; }
    void Clear();

    // Fills the list afresh from the registry and returns the count.
    UINT Enumerate();
    // The same, telling the observer, when there is one, of each entry and each walk's end.
    UINT Enumerate(PortScanObserver* observer);
    void EnumerateBluetoothPorts();

    // Reads a value as text. 0: the text holds it; otherwise the text is unchanged.
    static LONG QueryStringValue(HKEY key, LPCWSTR valueName, Text& text);
    // Opens "Drivers\Active\<subkeyName>"; on 0 the caller closes the key.
    static LONG OpenActiveDriverKey(LPCWSTR subkeyName, HKEY* key);

private:
    PortList(const PortList&);
    PortList& operator=(const PortList&);

    void Grow();
    void EnumerateBluetoothPorts(PortScanObserver* observer);
    void AddDriverPort(LPCWSTR subkeyName, HKEY instanceKey, PortScanObserver* observer);
    void AddBluetoothPort(LPCWSTR subkeyName, PortScanObserver* observer);
    bool AddMade(PortEntry* entry);

    PortEntry** m_storage;
    UINT m_count;
    UINT m_capacity;
};
