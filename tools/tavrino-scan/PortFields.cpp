#include "PortFields.h"

namespace scan {
namespace {

std::optional<std::u16string> Text16(LPCWSTR text) {
    return std::u16string(text);
}

template <class T> std::optional<T> If(bool holds, const std::optional<T>& value) {
    return holds ? value : std::nullopt;
}

} // namespace

std::vector<PortField> PortFields(const PortEntry& entry, const PortDetails* details) {
    const PortDetails none;
    const PortDetails& d = details ? *details : none;
    const bool driver = details && d.source == PortSource::kDriver;
    const bool bluetooth = details && d.source == PortSource::kBluetooth;
    const std::optional<std::u16string> key = std::optional<std::u16string>(d.key);
    return {
        {"port", "port", Text16(entry.PortName.Get()), {}},
        {"description", "description", Text16(entry.Description.Get()), {}},
        {"source",
         "source",
         details ? std::optional<std::u16string>(driver ? u"driver" : u"bluetooth") : std::nullopt,
         {}},
        {"activeKey", "active key", If(driver, key), {}},
        {"driverKey", "driver key", d.driverKey, {}},
        {"dll", "Dll", d.dll, {}},
        {"prefix", "Prefix", d.prefix, {}},
        {"index", "Index", {}, d.index},
        {"friendlyName", "FriendlyName", d.friendlyName, {}},
        {"unimodemFriendlyName", "Unimodem\\FriendlyName", d.unimodemFriendlyName, {}},
        {"key", "key", If(bluetooth, key), {}},
        {"address", "address", d.address, {}},
        {"channel", "Channel", {}, d.channel},
    };
}

} // namespace scan
