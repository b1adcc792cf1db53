#include "PortDetails.h"

#include "RegistryReads.h"

#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

#include <functional>

namespace scan {
namespace {

const char16_t kMachine[] = u"HKEY_LOCAL_MACHINE\\";

bool SameText(const Text& left, const Text& right) {
    return left.Length() == right.Length() &&
           std::char_traits<WCHAR>::compare(left.Get(), right.Get(), left.Length()) == 0;
}

// Walks the subkeys of the section as the scan does, while the next entry is still to be
// found; isEntry tells whether a subkey gave the port name of the entry at next.
void MatchSection(LPCWSTR section, PortSource source, const PortList& list, UINT& next,
                  std::vector<PortOrigin>& origins,
                  const std::function<bool(LPCWSTR, const Text&)>& isEntry) {
    RegistryKey keys;
    if (keys.Open(section) != ERROR_SUCCESS) {
        return;
    }
    WCHAR name[kSubkeyNameUnits];
    for (DWORD i = 0; next < list.GetCount() && keys.EnumerateSubkey(i, name) == ERROR_SUCCESS;
         ++i) {
        if (isEntry(name, list.GetAt(next).PortName)) {
            origins.push_back(PortOrigin{source, i});
            ++next;
        }
    }
}

bool IsDriverEntry(LPCWSTR subkey, const Text& portName) {
    HKEY opened = NULL;
    if (PortList::OpenActiveDriverKey(subkey, &opened) != ERROR_SUCCESS) {
        return false;
    }
    RegistryKey instance;
    instance.Hold(opened);
    Text name;
    return PortList::QueryStringValue(instance.Get(), u"Name", name) == ERROR_SUCCESS &&
           SameText(name, portName);
}

bool IsBluetoothEntry(LPCWSTR subkey, const Text& portName) {
    RegistryKey port;
    Text name;
    return port.Open((std::u16string(kBluetoothPortPathPrefix) + subkey).c_str()) ==
               ERROR_SUCCESS &&
           PortList::QueryStringValue(port.Get(), u"Port", name) == ERROR_SUCCESS &&
           name.Append(u":") && SameText(name, portName);
}

std::u16string SubkeyName(LPCWSTR section, DWORD position) {
    RegistryKey keys;
    WCHAR name[kSubkeyNameUnits] = {0};
    if (keys.Open(section) != ERROR_SUCCESS || keys.EnumerateSubkey(position, name)) {
        return std::u16string();
    }
    return name;
}

void ReadDriverKey(PortDetails& details) {
    RegistryKey driver;
    if (!details.driverKey || driver.Open(details.driverKey->c_str()) != ERROR_SUCCESS) {
        return;
    }
    details.dll = ReadAsText(driver.Get(), u"Dll");
    details.prefix = ReadAsText(driver.Get(), u"Prefix");
    details.index = ReadDword(driver.Get(), u"Index");
    details.friendlyName = ReadAsText(driver.Get(), u"FriendlyName");
    RegistryKey unimodem;
    if (unimodem.Open((*details.driverKey + u"\\Unimodem").c_str()) == ERROR_SUCCESS) {
        details.unimodemFriendlyName = ReadAsText(unimodem.Get(), u"FriendlyName");
    }
}

PortDetails ReadDriverDetails(DWORD position) {
    PortDetails details;
    const std::u16string path = kActiveDriverPathPrefix + SubkeyName(kActiveDriversPath, position);
    details.key = kMachine + path;
    RegistryKey instance;
    if (instance.Open(path.c_str()) == ERROR_SUCCESS) {
        details.driverKey = ReadAsText(instance.Get(), u"Key");
        ReadDriverKey(details);
    }
    return details;
}

PortDetails ReadBluetoothDetails(DWORD position) {
    PortDetails details;
    details.source = PortSource::kBluetooth;
    const std::u16string name = SubkeyName(kBluetoothPortsPath, position);
    const std::u16string path = kBluetoothPortPathPrefix + name;
    details.key = kMachine + path;
    details.address = name;
    RegistryKey port;
    if (port.Open(path.c_str()) == ERROR_SUCCESS) {
        details.channel = ReadDword(port.Get(), u"Channel");
    }
    return details;
}

} // namespace

std::vector<PortOrigin> FindPortOrigins(const PortList& list) {
    std::vector<PortOrigin> origins;
    origins.reserve(list.GetCount());
    UINT next = 0;
    MatchSection(kActiveDriversPath, PortSource::kDriver, list, next, origins, IsDriverEntry);
    MatchSection(kBluetoothPortsPath, PortSource::kBluetooth, list, next, origins,
                 IsBluetoothEntry);
    return origins;
}

PortDetails ReadPortDetails(const PortOrigin& origin) {
    return origin.source == PortSource::kDriver ? ReadDriverDetails(origin.position)
                                                : ReadBluetoothDetails(origin.position);
}

} // namespace scan
