// What the registry says about a port the scan found, beyond the two columns: the keys it came
// from and what they hold (PortDetailsReader.h reads them).
#pragma once

#include "reads/RegistryReads.h"

#include <windows.h>

#include <array>
#include <cstddef>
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
    // Of a port whose name an entry found before it has too, letter case aside: that entry's
    // key, from HKEY_LOCAL_MACHINE (the first of the name).
    KeptText sameNameAs;

    // Of no port, the texts' storage kept.
    void Clear();

    // The texts above from driverKey on, in the order they are declared.
    static const std::size_t kTextCount = 7;
    std::array<KeptText*, kTextCount> Texts();
    std::array<const KeptText*, kTextCount> Texts() const;
};

} // namespace scan
