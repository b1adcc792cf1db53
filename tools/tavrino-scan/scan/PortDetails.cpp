#include "scan/PortDetails.h"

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

void PortDetails::Clear() {
    for (KeptText* text :
         {&driverKey, &dll, &prefix, &friendlyName, &unimodemFriendlyName, &address}) {
        text->Forget();
    }
    index.reset();
    channel.reset();
}

const PortDetails& PortDetailsReader::Read(PortSource source, LPCWSTR name, HKEY key) {
    details_.Clear();
    details_.source = source;
    details_.key = kMachine;
    if (source == PortSource::kDriver) {
        ReadDriver(name, key);
    } else {
        ReadBluetooth(name, key);
    }
    return details_;
}

// The driver's key as the scan opened it, from the same Key: the scan has closed it again.
void PortDetailsReader::ReadDriver(LPCWSTR name, HKEY key) {
    details_.key += kActiveDriverPathPrefix;
    details_.key += name;
    details_.driverKey.Read(key, u"Key");
    RegistryKey driver;
    if (!details_.driverKey.Held() ||
        driver.Open(details_.driverKey.Terminated()) != ERROR_SUCCESS) {
        return;
    }
    const HKEY driverKey = driver.Get();
    details_.dll.Read(driverKey, u"Dll");
    details_.prefix.Read(driverKey, u"Prefix");
    details_.index = ReadDword(driverKey, u"Index");
    details_.friendlyName.Read(driverKey, u"FriendlyName");
    RegistryKey unimodem;
    if (OpenUnimodem(driverKey, details_.driverKey.View(), unimodem)) {
        details_.unimodemFriendlyName.Read(unimodem.Get(), u"FriendlyName");
    }
}

void PortDetailsReader::ReadBluetooth(LPCWSTR name, HKEY key) {
    details_.key += kBluetoothPortPathPrefix;
    details_.key += name;
    details_.address.Assign(name);
    details_.channel = ReadDword(key, u"Channel");
}

} // namespace scan
