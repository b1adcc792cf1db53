// What the registry says about each port the scan found, beyond the two columns: the keys it
// came from and what they hold.
#pragma once

#include "RegistryReads.h"

#include "ports/PortList.h"
#include "ports/RegistryKey.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace scan {

enum class PortSource { kDriver, kBluetooth };

// Where an entry of the list came from: the place of its key in the enumeration of
// Drivers\Active or of the Bluetooth ports, as the scan walked them.
struct PortOrigin {
    PortSource source;
    DWORD position;
};

// An entry's key as the walk has it open, with its name in its section.
struct PortKey {
    PortOrigin origin;
    LPCWSTR name;
    HKEY key;
};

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

// Keeps the two sections open while the ports are printed, and one port's details at a time,
// so that the details of many ports cost neither opening a section nor allocating each.
class PortDetailsReader {
public:
    PortDetailsReader();

    // Walks the subkeys of Drivers\Active, then of the Bluetooth ports, reading the names the
    // scan reads, while an entry of the list is still to be found: the entries are the serial
    // names in the order walked. found gets each entry's index and its key, open only during
    // the call.
    void FindEntries(const PortList& list, const std::function<void(UINT, const PortKey&)>& found);
    // What the key holds; valid until the next Read.
    const PortDetails& Read(const PortKey& port);
    // The same for a key that FindEntries found before.
    const PortDetails& Read(const PortOrigin& origin);

private:
    void FindInSection(const RegistryKey& section, PortSource source, const PortList& list,
                       UINT& next, const std::function<void(UINT, const PortKey&)>& found);
    void ReadDriver(const PortKey& port);
    void ReadBluetooth(const PortKey& port);

    RegistryKey active_;
    RegistryKey bluetooth_;
    PortDetails details_;
    KeptText portName_; // of the subkey the walk is at
};

} // namespace scan
