#include "PortDetails.h"

#include "ports/RegistryPaths.h"

namespace scan {
namespace {

const char16_t kMachine[] = u"HKEY_LOCAL_MACHINE\\";

bool SameText(const Text& left, const Text& right) {
    return left.Length() == right.Length() &&
           std::char_traits<WCHAR>::compare(left.Get(), right.Get(), left.Length()) == 0;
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

bool NamesEntry(const PortKey& port, const Text& portName) {
    Text name;
    if (port.origin.source == PortSource::kDriver) {
        return PortList::QueryStringValue(port.key, u"Name", name) == ERROR_SUCCESS &&
               SameText(name, portName);
    }
    return PortList::QueryStringValue(port.key, u"Port", name) == ERROR_SUCCESS &&
           name.Append(u":") && SameText(name, portName);
}

// A path joined with "\Unimodem" opens the key's Unimodem subkey, but for a path that ends in
// a backslash: the doubled one opens nothing.
bool OpenUnimodem(const RegistryKey& driver, const std::u16string& driverKey,
                  RegistryKey& unimodem) {
    return (driverKey.empty() || driverKey.back() != u'\\') &&
           OpenSubkey(driver, u"Unimodem", unimodem);
}

} // namespace

void PortDetails::Clear() {
    for (KeptText* text :
         {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address}) {
        text->held = false;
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
    for (DWORD i = 0; next < list.GetCount() && section.EnumerateSubkey(i, name) == ERROR_SUCCESS;
         ++i) {
        RegistryKey subkey;
        if (!OpenSubkey(section, name, subkey)) {
            continue;
        }
        const PortKey port{PortOrigin{source, i}, name, subkey.Get()};
        if (NamesEntry(port, list.GetAt(next).PortName)) {
            found(next++, port);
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
    details_.key += kActiveDriverPathPrefix;
    details_.key += port.name;
    if (!port.key) {
        return;
    }
    ReadAsText(port.key, u"Key", details_.driverKey);
    RegistryKey driver;
    if (!details_.driverKey.held || driver.Open(details_.driverKey.text.c_str()) != ERROR_SUCCESS) {
        return;
    }
    ReadAsText(driver.Get(), u"Dll", details_.dll);
    ReadAsText(driver.Get(), u"Prefix", details_.prefix);
    details_.index = ReadDword(driver.Get(), u"Index");
    ReadAsText(driver.Get(), u"FriendlyName", details_.friendlyName);
    RegistryKey unimodem;
    if (OpenUnimodem(driver, details_.driverKey.text, unimodem)) {
        ReadAsText(unimodem.Get(), u"FriendlyName", details_.unimodemFriendlyName);
    }
}

void PortDetailsReader::ReadBluetooth(const PortKey& port) {
    details_.key += kBluetoothPortPathPrefix;
    details_.key += port.name;
    details_.address.held = true;
    details_.address.text = port.name;
    if (port.key) {
        details_.channel = ReadDword(port.key, u"Channel");
    }
}

} // namespace scan
