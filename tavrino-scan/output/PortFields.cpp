/*
 * Maps a port to its named fields through one table of small functions, which the JSON, CSV and
 * line writers walk by index. Each function gives a text, a number or neither, and neither is how
 * a missing value reaches the writers. The texts are views, not copies, so a FieldValue has to be
 * used before the entry or the details behind it change.
 */
#include "output/PortFields.h"

namespace scan {
namespace {

FieldValue Text(const KeptText& text) {
    return {text.IfHeld(), std::nullopt};
}

FieldValue Number(std::optional<DWORD> number) {
    return {std::nullopt, number};
}

// Both key columns read details.key, and the source decides which one shows it: a driver port has
// it under activeKey with "key" missing, a Bluetooth port the other way round.
FieldValue KeyOf(PortSource source, const PortDetails& details) {
    return {details.source == source ? std::optional<std::u16string_view>(details.key)
                                     : std::nullopt,
            std::nullopt};
}

} // namespace

// The order matters beyond the columns: JsonOutput joins the file to entry 0, and the verbose
// lines skip the first kFirstDetailField entries, so port and description have to stay in front.
const std::array<PortField, 14> kPortFields = {{
    {"port", "port",
     [](const PortEntry& entry, const PortDetails&) {
         return FieldValue{ViewOf(entry.PortName), std::nullopt};
     }},
    {"description", "description",
     [](const PortEntry& entry, const PortDetails&) {
         return FieldValue{ViewOf(entry.Description), std::nullopt};
     }},
    {"source", "source",
     [](const PortEntry&, const PortDetails& details) {
         return FieldValue{details.source == PortSource::kDriver ? u"driver" : u"bluetooth",
                           std::nullopt};
     }},
    {"activeKey", "active key",
     [](const PortEntry&, const PortDetails& details) {
         return KeyOf(PortSource::kDriver, details);
     }},
    {"driverKey", "driver key",
     [](const PortEntry&, const PortDetails& details) { return Text(details.driverKey); }},
    {"dll", "Dll", [](const PortEntry&, const PortDetails& details) { return Text(details.dll); }},
    {"prefix", "Prefix",
     [](const PortEntry&, const PortDetails& details) { return Text(details.prefix); }},
    {"index", "Index",
     [](const PortEntry&, const PortDetails& details) { return Number(details.index); }},
    {"friendlyName", "FriendlyName",
     [](const PortEntry&, const PortDetails& details) { return Text(details.friendlyName); }},
    {"unimodemFriendlyName", "Unimodem\\FriendlyName",
     [](const PortEntry&, const PortDetails& details) {
         return Text(details.unimodemFriendlyName);
     }},
    {"key", "key",
     [](const PortEntry&, const PortDetails& details) {
         return KeyOf(PortSource::kBluetooth, details);
     }},
    {"address", "address",
     [](const PortEntry&, const PortDetails& details) { return Text(details.address); }},
    {"channel", "Channel",
     [](const PortEntry&, const PortDetails& details) { return Number(details.channel); }},
    {"sameNameAs", "same name as",
     [](const PortEntry&, const PortDetails& details) { return Text(details.sameNameAs); }},
}};

} // namespace scan
