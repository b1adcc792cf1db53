// The one table of a port's fields: the JSON keys and CSV columns in their order, the verbose
// lines' labels, and which of a driver's or a Bluetooth port's details each field shows.
#include "output/PortFields.h"

#include "ports/PortEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Checks the field table without running a scan. Entry makes a port, each test fills a PortDetails
// by hand, and Values asks every field of the table for its value and turns it into text with
// Shown. The expected lists are therefore in table order, and a field added, dropped or moved
// changes them. What a field shows depends on the details' source as well as on which members are
// set.
struct EntryDeleter {
    void operator()(PortEntry* entry) const { delete entry; }
};

// Callers assert that the pointer is set before they dereference it.
std::unique_ptr<PortEntry, EntryDeleter> Entry() {
    return std::unique_ptr<PortEntry, EntryDeleter>(PortEntry::Make(u"COM3:", u"Modem"));
}

// Each field's value as text: a number in decimal, "null" for neither.
std::string Shown(const scan::FieldValue& value) {
    // A number comes first, so a value of 0 shows as "0" and not as "null".
    if (value.number) {
        return std::to_string(*value.number);
    }
    if (value.text) {
        // Each UTF-16 unit is narrowed to one char, which keeps the text only for ASCII, as all
        // texts here are.
        return std::string(value.text->begin(), value.text->end());
    }
    return "null";
}

std::vector<std::string> Values(const PortEntry& entry, const scan::PortDetails& details) {
    std::vector<std::string> values;
    for (const scan::PortField& field : scan::kPortFields) {
        values.push_back(Shown(field.value(entry, details)));
    }
    return values;
}

TEST(PortFields, KeysAndLabelsInTheOrderTheFormatsWriteThem) {
    std::vector<std::string> keys;
    std::vector<std::string> labels;
    for (const scan::PortField& field : scan::kPortFields) {
        keys.push_back(field.key);
        labels.push_back(field.label);
    }
    // Whole lists are compared, so the order and the number of fields count too. Scripts that read
    // the CSV by column depend on both.
    EXPECT_EQ(keys, (std::vector<std::string>{"port", "description", "source", "activeKey",
                                              "driverKey", "dll", "prefix", "index", "friendlyName",
                                              "unimodemFriendlyName", "key", "address", "channel",
                                              "sameNameAs"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"port", "description", "source", "active key",
                                                "driver key", "Dll", "Prefix", "Index",
                                                "FriendlyName", "Unimodem\\FriendlyName", "key",
                                                "address", "Channel", "same name as"}));
    // Port and description come first, so the details begin at index 2.
    EXPECT_EQ(std::string(scan::kPortFields[scan::kFirstDetailField].key), "source");
}

TEST(PortFields, ADriverShowsItsKeysAndNoBluetoothField) {
    const auto entry = Entry();
    ASSERT_TRUE(entry);
    scan::PortDetails details;
    details.source = scan::PortSource::kDriver;
    // The same member, key, shows as activeKey for a driver and as key for a Bluetooth port. Here
    // it must fill the fourth place and leave the eleventh null.
    details.key = u"Drivers\\Active\\12";
    details.driverKey.Assign(u"Drivers\\BuiltIn\\Modem");
    details.dll.Assign(u"modem.dll");
    details.prefix.Assign(u"COM");
    details.index = 3;
    details.friendlyName.Assign(u"Modem");
    EXPECT_EQ(Values(*entry, details),
              (std::vector<std::string>{"COM3:", "Modem", "driver", "Drivers\\Active\\12",
                                        "Drivers\\BuiltIn\\Modem", "modem.dll", "COM", "3", "Modem",
                                        "null", "null", "null", "null", "null"}));
}

TEST(PortFields, ABluetoothPortShowsItsKeyAddressAndChannelOnly) {
    const auto entry = Entry();
    ASSERT_TRUE(entry);
    scan::PortDetails details;
    details.source = scan::PortSource::kBluetooth;
    details.key = u"Software\\Microsoft\\Bluetooth\\Serial\\Ports\\000A3A5B6C7D";
    details.address.Assign(u"000A3A5B6C7D");
    // The largest 32-bit value: it must come out in full and not as -1, which a signed conversion
    // would give.
    details.channel = 4294967295u;
    EXPECT_EQ(Values(*entry, details),
              (std::vector<std::string>{
                  "COM3:", "Modem", "bluetooth", "null", "null", "null", "null", "null", "null",
                  "null", "Software\\Microsoft\\Bluetooth\\Serial\\Ports\\000A3A5B6C7D",
                  "000A3A5B6C7D", "4294967295", "null"}));
}

} // namespace
