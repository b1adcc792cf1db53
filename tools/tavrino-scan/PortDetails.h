// What the registry says about each port the scan found, beyond the two columns: the keys it
// came from and what they hold.
#pragma once

#include "ports/PortList.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace scan {

enum class PortSource { kDriver, kBluetooth };

// Where an entry of the list came from: the place of its key in the enumeration of
// Drivers\Active or of the Bluetooth ports, as the scan walked them.
struct PortOrigin {
    PortSource source;
    DWORD position;
};

// One origin per entry of the list, found by walking the keys again as the scan does, with its
// enumeration and its reads: the entries are the serial names in the order walked.
std::vector<PortOrigin> FindPortOrigins(const PortList& list);

struct PortDetails {
    PortSource source = PortSource::kDriver;
    std::u16string key; // the Active key or the Bluetooth port's key, from HKEY_LOCAL_MACHINE
    // A driver instance's: its Key as stored, and from that key Dll, Prefix, Index,
    // FriendlyName and Unimodem\FriendlyName.
    std::optional<std::u16string> driverKey;
    std::optional<std::u16string> dll;
    std::optional<std::u16string> prefix;
    std::optional<DWORD> index;
    std::optional<std::u16string> friendlyName;
    std::optional<std::u16string> unimodemFriendlyName;
    // A Bluetooth port's: the remote device's address (its key's name) and the channel.
    std::optional<std::u16string> address;
    std::optional<DWORD> channel;
};

PortDetails ReadPortDetails(const PortOrigin& origin);

} // namespace scan
