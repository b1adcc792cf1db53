/*
 * Fills the fake registry with a device whose contents depend only on the number of instances, so
 * building it again gives the same keys. The remainder of an index by eight picks the shape of its
 * instance, and the driver key is written along with it where that shape has one.
 */
#include "SyntheticDevice.h"

#include "fake/Registry.h"

#include <string>

namespace {

// Widens the digits one by one, which works because they are ASCII; there is no padding.
std::u16string Number(std::size_t number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

// An empty friendlyName leaves the value out rather than storing an empty one.
void Driver(const std::u16string& path, const std::u16string& friendlyName) {
    fake::SetString(HKEY_LOCAL_MACHINE, path, u"Dll", u"serial.dll");
    if (!friendlyName.empty()) {
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"FriendlyName", friendlyName);
    }
}

void Instance(std::size_t index) {
    // Key numbers start at 1 and port numbers at 0: index 8 becomes Drivers\Active\9 with the name
    // COM8: and the driver Driver8.
    const std::u16string path = u"Drivers\\Active\\" + Number(index + 1);
    const std::u16string driver = u"Drivers\\BuiltIn\\Driver" + Number(index);
    const std::u16string port = u"COM" + Number(index) + u":";
    fake::SetDword(HKEY_LOCAL_MACHINE, path, u"Hnd", 0x8c4a1200 + static_cast<DWORD>(index));
    switch (index % 8) {
    case 0:
        Driver(driver, u"Serial Cable");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", port);
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", driver);
        break;
    case 1:
        Driver(driver, u"");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", port);
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", driver);
        break;
    case 2:
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", port);
        break;
    // Driver is not called here, so the path stored in "Key" leads to no key.
    case 3:
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", port);
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", driver);
        break;
    case 4:
        Driver(driver, u"USB Serial");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", u"com" + Number(index) + u":");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", u"\\" + driver);
        break;
    case 5:
        Driver(driver, u"Network");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", u"NDS" + Number(index) + u":");
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", driver);
        break;
    case 6:
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Name", u"DSK" + Number(index) + u":");
        break;
    default:
        fake::SetString(HKEY_LOCAL_MACHINE, path, u"Key", u"Drivers\\BuiltIn\\Bus");
        break;
    }
}

} // namespace

void BuildSyntheticDevice(std::size_t instances) {
    // Created by itself so that the base key is there even for zero instances.
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    for (std::size_t i = 0; i < instances; ++i) {
        Instance(i);
    }
    // Whole groups of eight only: 20 instances give 2 ports, 7 give none. Numbering from 100000
    // keeps these ports apart from the instances' own, up to 100000 instances.
    for (std::size_t i = 0; i < instances / 8; ++i) {
        fake::SetString(HKEY_LOCAL_MACHINE,
                        u"Software\\Microsoft\\Bluetooth\\Serial\\Ports\\0002C7" + Number(i),
                        u"Port", u"COM" + Number(100000 + i));
    }
}
