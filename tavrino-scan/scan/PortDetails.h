// What the registry says about a port the scan found, beyond the two columns: the keys it came
// from and what they hold, read from the keys the scan has open, when it has them open.
#pragma once

#include "registry/RegistryReads.h"

#include <windows.h>

#include <optional>
#include <string>

namespace scan {

enum class PortSource { kDriver, kBluetooth };

struct PortDetails {
    PortSource source = PortSource::kDriver;
    std::u16string key; // the Active key or the Bluetooth port's key, from HKEY_LOCAL_MACHINE
    // A driver instance's: its Key as stored, and from that key Dll, Prefix, Index,
    // FriendlyName and Unimodem\FriendlyName.
    KeptText driverKey;
    KeptText dll;
    KeptText prefix;
    std::optional<DWORD> index;
    KeptText friendlyName;
    KeptText unimodemFriendlyName;
    // A Bluetooth port's: the remote device's address (its key's name) and the channel.
    KeptText address;
    std::optional<DWORD> channel;

    // Of no port, the texts' storage kept.
    void Clear();
};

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
    const PortDetails& Read(PortSource source, LPCWSTR name, HKEY key);

private:
    void ReadDriver(LPCWSTR name, HKEY key);
    void ReadBluetooth(LPCWSTR name, HKEY key);

    PortDetails details_;
    bool driverKeyKept_ = false;
    std::u16string keptFor_; // the instance whose driver's key details_ holds
};

} // namespace scan
