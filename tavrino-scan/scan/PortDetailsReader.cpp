#include "scan/PortDetailsReader.h"

#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

namespace scan {
namespace {

const char16_t kMachine[] = u"HKEY_LOCAL_MACHINE\\";

// A path joined with "\Unimodem" opens the key's Unimodem subkey, but for a path that ends in
// a backslash: the doubled one opens nothing.
bool OpenUnimodem(HKEY driver, std::u16string_view driverKey, RegistryKey& unimodem) {
    if (!driverKey.empty() && driverKey.back() == u'\\') {
        return false;
    }
    HKEY opened = NULL;
    if (RegOpenKeyExW(driver, u"Unimodem", 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return false;
    }
    unimodem.Hold(opened);
    return true;
}

} // namespace

void PortDetailsReader::ReadDriverKey(LPCWSTR name, LPCWSTR path, HKEY key) {
    details_.Clear();
    details_.dll.Read(key, u"Dll");
    details_.prefix.Read(key, u"Prefix");
    details_.index = ReadDword(key, u"Index");
    details_.friendlyName.Read(key, u"FriendlyName");
    RegistryKey unimodem;
    if (OpenUnimodem(key, path, unimodem)) {
        details_.unimodemFriendlyName.Read(unimodem.Get(), u"FriendlyName");
    }
    keptFor_ = name;
    driverKeyKept_ = true;
}

PortDetails& PortDetailsReader::Read(PortSource source, LPCWSTR name, HKEY key) {
    const bool driverKeyOfThisPort =
        driverKeyKept_ && source == PortSource::kDriver && keptFor_ == name;
    driverKeyKept_ = false;
    if (!driverKeyOfThisPort) {
        details_.Clear();
    }
    details_.source = source;
    details_.key = kMachine;
    if (source == PortSource::kDriver) {
        ReadDriver(name, key);
    } else {
        ReadBluetooth(name, key);
    }
    return details_;
}

void PortDetailsReader::ReadDriver(LPCWSTR name, HKEY key) {
    details_.key += kActiveDriverPathPrefix;
    details_.key += name;
    details_.driverKey.Read(key, u"Key");
}

void PortDetailsReader::ReadBluetooth(LPCWSTR name, HKEY key) {
    details_.key += kBluetoothPortPathPrefix;
    details_.key += name;
    details_.address.Assign(name);
    details_.channel = ReadDword(key, u"Channel");
}

} // namespace scan
