/*
 * Turns an entry and its optional details into one fixed table of fields. The printers rely on its
 * order, so a change here changes the columns and keys of the output.
 */
#include "PortFields.h"

namespace scan {
namespace {

using TextField = std::optional<std::u16string_view>;

TextField If(bool holds, const TextField& value) {
    return holds ? value : std::nullopt;
}

} // namespace

// The text fields are views, not copies: entry and details must outlive the array and stay
// unchanged while it is used.
std::array<PortField, kPortFieldCount> PortFields(const PortEntry& entry,
                                                  const PortDetails* details) {
    // Stands in for missing details, so that the table needs no null checks. Its source is kDriver
    // by default, hence the tests of details below.
    static const PortDetails none;
    const PortDetails& d = details ? *details : none;
    const bool driver = details && d.source == PortSource::kDriver;
    const bool bluetooth = details && d.source == PortSource::kBluetooth;
    const TextField key = TextField(d.key);
    return {{
        {"port", "port", TextField(entry.PortName.Get()), {}},
        {"description", "description", TextField(entry.Description.Get()), {}},
        {"source",
         "source",
         details ? TextField(driver ? u"driver" : u"bluetooth") : std::nullopt,
         {}},
        {"activeKey", "active key", If(driver, key), {}},
        {"driverKey", "driver key", d.driverKey.IfHeld(), {}},
        {"dll", "Dll", d.dll.IfHeld(), {}},
        {"prefix", "Prefix", d.prefix.IfHeld(), {}},
        {"index", "Index", {}, d.index},
        {"friendlyName", "FriendlyName", d.friendlyName.IfHeld(), {}},
        {"unimodemFriendlyName", "Unimodem\\FriendlyName", d.unimodemFriendlyName.IfHeld(), {}},
        {"key", "key", If(bluetooth, key), {}},
        {"address", "address", d.address.IfHeld(), {}},
        {"channel", "Channel", {}, d.channel},
    }};
}

} // namespace scan
