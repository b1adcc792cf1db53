#include "ReferenceScan.h"

#include <windows.h>

#include <optional>

namespace {

const DWORD kNameUnits = 128;

// An open key that is closed when it goes; "opened" is false when it did not open.
struct Key {
    explicit Key(const std::u16string& path) {
        opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &handle) == 0;
    }
    ~Key() {
        if (opened) {
            RegCloseKey(handle);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    HKEY handle = NULL;
    bool opened = false;
};

// Any type taken as UTF-16, up to the first null. A value of odd length is not read: the
// buffer for its whole units cannot hold all of it.
std::optional<std::u16string> ReadText(HKEY key, const char16_t* name) {
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != 0 || bytes % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units(bytes / 2, u'\0');
    if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<BYTE*>(units.data()), &bytes) !=
        0) {
        return std::nullopt;
    }
    return units.substr(0, units.find(u'\0'));
}

// The subkey names of the key until the first that cannot be had.
std::vector<std::u16string> SubkeyNames(const std::u16string& path) {
    std::vector<std::u16string> names;
    Key key(path);
    if (!key.opened) {
        return names;
    }
    for (DWORD index = 0;; ++index) {
        WCHAR name[kNameUnits];
        DWORD units = kNameUnits;
        if (RegEnumKeyExW(key.handle, index, name, &units, NULL, NULL, NULL, NULL) != 0) {
            return names;
        }
        names.push_back(name);
    }
}

std::u16string Description(HKEY instance) {
    const std::optional<std::u16string> path = ReadText(instance, u"Key");
    if (!path) {
        return u"";
    }
    Key driver(*path);
    std::optional<std::u16string> friendlyName;
    if (driver.opened) {
        friendlyName = ReadText(driver.handle, u"FriendlyName");
    }
    return friendlyName ? *friendlyName : u"";
}

} // namespace

PortRows ReferenceScan() {
    PortRows rows;
    for (const std::u16string& subkey : SubkeyNames(u"Drivers\\Active")) {
        Key instance(u"Drivers\\Active\\" + subkey);
        if (!instance.opened) {
            continue;
        }
        const std::optional<std::u16string> name = ReadText(instance.handle, u"Name");
        if (name && BeginsWithCom(*name)) {
            rows.emplace_back(*name, Description(instance.handle));
        }
    }
    const std::u16string ports = u"Software\\Microsoft\\Bluetooth\\Serial\\Ports";
    for (const std::u16string& subkey : SubkeyNames(ports)) {
        Key port(ports + u"\\" + subkey);
        const std::optional<std::u16string> text =
            port.opened ? ReadText(port.handle, u"Port") : std::nullopt;
        if (text) {
            rows.emplace_back(*text + u":", u"Bluetooth");
        }
    }
    return rows;
}
