// What code beside the program may learn from the port scan as it walks the registry: each
// driver's key while the scan has it open, each entry as it is added, with the keys the scan
// has open for it, and where each walk of subkeys ended. The program passes none, and the scan
// then makes exactly the calls it makes for it.
#pragma once

#include <windows.h>

class PortScanObserver {
public:
    enum Section { kActiveDrivers, kBluetoothPorts };

    virtual ~PortScanObserver() {}

    // The driver's key of the instance subkeyName, opened at path (the instance's Key), open as
    // driverKey only during the call, after the scan read its FriendlyName. The scan closes it
    // before it makes the entry, so this is the one time to read it; the instance's EntryAdded,
    // if its entry is added, is the next call.
    virtual void DriverKeyRead(LPCWSTR subkeyName, LPCWSTR path, HKEY driverKey) = 0;
    // The list's entry at index was made from the section's subkey subkeyName, open as key: the
    // scan's, open only during the call. A driver's key is closed before its entry is made.
    virtual void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY key) = 0;
    // The walk of the section's subkeys, open as sectionKey, ended at index with this result
    // of RegEnumKeyExW. A section that does not open has no walk.
    virtual void WalkEnded(Section section, HKEY sectionKey, DWORD index, LONG result) = 0;
};
