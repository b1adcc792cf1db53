/*
 * Matches the entries of a port list to the registry keys they came from, and reads what those
 * keys hold. FindEntries walks both sections and hands out each matching key while it is open.
 * Read fills the one shared details_ from such a key, or from a PortOrigin by finding the key
 * again. Each Read overwrites the result of the one before.
 */
#include "PortDetails.h"

#include "ports/RegistryPaths.h"

namespace scan {
namespace {

const char16_t kMachine[] = u"HKEY_LOCAL_MACHINE\\";

// A Bluetooth port's Port value gets the colon of a device name.
bool NamesEntry(PortSource source, std::u16string_view name, const Text& portName) {
    // For a Bluetooth port the stored "COM7" matches the entry "COM7:"; a driver's name must match
    // exactly.
    const std::u16string_view entry(portName.Get(), portName.Length());
    if (source == PortSource::kDriver) {
        return name == entry;
    }
    return entry.size() == name.size() + 1 && entry.back() == u':' &&
           entry.substr(0, name.size()) == name;
}

// A section's subkey by its name: what opening the section's path joined with the name opens.
bool OpenSubkey(const RegistryKey& section, LPCWSTR name, RegistryKey& subkey) {
    HKEY opened = NULL;
    if (RegOpenKeyExW(section.Get(), name, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return false;
    }
    subkey.Hold(opened);
    return true;
}

// A path joined with "\Unimodem" opens the key's Unimodem subkey, but for a path that ends in
// a backslash: the doubled one opens nothing.
bool OpenUnimodem(const RegistryKey& driver, std::u16string_view driverKey, RegistryKey& unimodem) {
    return (driverKey.empty() || driverKey.back() != u'\\') &&
           OpenSubkey(driver, u"Unimodem", unimodem);
}

} // namespace

// Leaves source and key alone, as Read assigns both right after the call.
void PortDetails::Clear() {
    for (KeptText* text :
         {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address}) {
        text->Forget();
    }
    index.reset();
    channel.reset();
}

PortDetailsReader::PortDetailsReader() {
    active_.Open(kActiveDriversPath);
    bluetooth_.Open(kBluetoothPortsPath);
}

void PortDetailsReader::FindEntries(const PortList& list,
                                    const std::function<void(UINT, const PortKey&)>& found) {
    // Shared by both walks: the Bluetooth section goes on at the entry where the drivers stopped.
    UINT next = 0;
    FindInSection(active_, PortSource::kDriver, list, next, found);
    FindInSection(bluetooth_, PortSource::kBluetooth, list, next, found);
}

void PortDetailsReader::FindInSection(const RegistryKey& section, PortSource source,
                                      const PortList& list, UINT& next,
                                      const std::function<void(UINT, const PortKey&)>& found) {
    if (!section.Get()) {
        return;
    }
    WCHAR name[kSubkeyNameUnits];
    // Each subkey is compared only with the entry at next, so the list must be in the order of the
    // walk. A subkey that does not match is passed over and next stays. The walk ends at the first
    // name that cannot be enumerated.
    for (DWORD i = 0; next < list.GetCount() && section.EnumerateSubkey(i, name) == ERROR_SUCCESS;
         ++i) {
        RegistryKey subkey;
        if (!OpenSubkey(section, name, subkey)) {
            continue;
        }
        portName_.Read(subkey.Get(), source == PortSource::kDriver ? u"Name" : u"Port");
        if (portName_.Held() && NamesEntry(source, portName_.View(), list.GetAt(next).PortName)) {
            // The position i is the place in the enumeration, counting the subkeys passed over, so
            // that Read can find the key again from the origin.
            found(next++, PortKey{PortOrigin{source, i}, name, subkey.Get()});
        }
    }
}

const PortDetails& PortDetailsReader::Read(const PortKey& port) {
    details_.Clear();
    details_.source = port.origin.source;
    details_.key = kMachine;
    if (port.origin.source == PortSource::kDriver) {
        ReadDriver(port);
    } else {
        ReadBluetooth(port);
    }
    return details_;
}

// Positions hold only while the section's subkeys stay as they were during the walk. The subkey
// opened here stays open until the inner Read returns.
const PortDetails& PortDetailsReader::Read(const PortOrigin& origin) {
    const RegistryKey& section = origin.source == PortSource::kDriver ? active_ : bluetooth_;
    WCHAR name[kSubkeyNameUnits] = {0};
    if (section.EnumerateSubkey(origin.position, name) != ERROR_SUCCESS) {
        name[0] = 0;
    }
    RegistryKey subkey;
    OpenSubkey(section, name, subkey);
    return Read(PortKey{origin, name, subkey.Get()});
}

void PortDetailsReader::ReadDriver(const PortKey& port) {
    // The path is built before the key is checked, so a port whose key did not open still shows
    // where it belongs.
    details_.key += kActiveDriverPathPrefix;
    details_.key += port.name;
    if (!port.key) {
        return;
    }
    details_.driverKey.Read(port.key, u"Key");
    RegistryKey driver;
    // Without a Key value that opens, the fields below stay empty; driverKey itself is kept if it
    // was read.
    if (!details_.driverKey.Held() ||
        driver.Open(details_.driverKey.Terminated()) != ERROR_SUCCESS) {
        return;
    }
    details_.dll.Read(driver.Get(), u"Dll");
    details_.prefix.Read(driver.Get(), u"Prefix");
    details_.index = ReadDword(driver.Get(), u"Index");
    details_.friendlyName.Read(driver.Get(), u"FriendlyName");
    RegistryKey unimodem;
    if (OpenUnimodem(driver, details_.driverKey.View(), unimodem)) {
        details_.unimodemFriendlyName.Read(unimodem.Get(), u"FriendlyName");
    }
}

void PortDetailsReader::ReadBluetooth(const PortKey& port) {
    details_.key += kBluetoothPortPathPrefix;
    details_.key += port.name;
    // The address is the subkey's name and needs no open key, unlike the channel.
    details_.address.Assign(port.name);
    if (port.key) {
        details_.channel = ReadDword(port.key, u"Channel");
    }
}

} // namespace scan
