// What code beside the program may learn from the port scan as it walks the registry: each
// entry as it is added, with the keys the scan has open for it, and where each walk of subkeys
// ended. The program passes none, and the scan then makes exactly the calls it makes for it.
#pragma once

#include <windows.h>

class PortScanObserver {
public:
    enum Section { kActiveDrivers, kBluetoothPorts };

    virtual ~PortScanObserver() {}

    // The list's entry at index was made from the section's subkey subkeyName, open as key: the
    // scan's, open only during the call. A driver's key is closed before its entry is made.
    virtual void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY key) = 0;
    // The walk of the section's subkeys, open as sectionKey, ended at index with this result
    // of RegEnumKeyExW. A section that does not open has no walk.
    virtual void WalkEnded(Section section, HKEY sectionKey, DWORD index, LONG result) = 0;
};
