// The details of the ports the scan finds, read from the keys the scan has open, when it has
// them open.
#pragma once

#include "scan/PortDetails.h"

#include <windows.h>

#include <string>

namespace scan {

// One port's details at a time, in storage that the next port reuses, so that the details of
// many ports do not allocate for each.
class PortDetailsReader {
public:
    // The driver's key of the instance name, opened at path, open as key: kept for the Read of
    // the same instance that comes next.
    void ReadDriverKey(LPCWSTR name, LPCWSTR path, HKEY key);
    // Drops what ReadDriverKey kept, for an instance whose entry was not added.
    void ForgetDriverKey() { driverKeyKept_ = false; }
    // The port from the section's subkey name, open as key. Valid until the next call.
    PortDetails& Read(PortSource source, LPCWSTR name, HKEY key);

private:
    void ReadDriver(LPCWSTR name, HKEY key);
    void ReadBluetooth(LPCWSTR name, HKEY key);

    PortDetails details_;
    bool driverKeyKept_ = false;
    std::u16string keptFor_; // the instance whose driver's key details_ holds
};

} // namespace scan
