/*
 * Turns a fuzzer's bytes into a description of a registry and of calls that are to fail, then
 * applies that description to the fakes. Decoding touches no fake: it fills a FuzzedRegistry,
 * whose keys BuildRegistry creates and whose failures ScriptFailures hands on separately. Every
 * choice consumes input in a fixed order, so reordering reads changes what an existing input
 * means. Drivers are decoded before instances and ports, because the values of those may refer to
 * driver paths.
 */
#include "FuzzedRegistry.h"

#include "fake/CallLog.h"
#include "fake/LocalHeap.h"
#include "fake/Registry.h"

#include <optional>

namespace {

const char16_t kActive[] = u"Drivers\\Active";
const char16_t kActiveOtherCase[] = u"DRIVERS\\active";
const char16_t kBluetooth[] = u"Software\\Microsoft\\Bluetooth\\Serial\\Ports";
const char16_t kBluetoothOtherCase[] = u"SOFTWARE\\microsoft\\BLUETOOTH\\serial\\PORTS";
const char16_t kDriverPrefix[] = u"Drivers\\BuiltIn\\";

const std::size_t kMostDrivers = 4;
const std::size_t kMostInstances = 16;
const std::size_t kMostPorts = 8;
const std::size_t kMostFailures = 3;

// Around the 128 units of the scan's name buffer, and a few far from it.
const std::size_t kNameLengths[] = {1, 2, 3, 126, 127, 128, 129, 255};
// Lengths in units that include the "COM" prefix, so none may be below 3, or the resize in Value
// would cut the prefix.
const std::size_t kTextLengths[] = {3, 126, 127, 128, 129, 4000};

// The last two names differ just in the case of a letter beyond ASCII.
const char16_t* const kSubkeyNames[] = {
    u"01", u"COM1", u".", u" ", u"Active", u"\u00e9t\u00e9", u"\u00c9T\u00c9"};
const char16_t* const kWords[] = {
    u"COM1:",  u"com2:",  u"CoM",   u"COM",          u"CO",         u"C",         u"",
    u" COM1:", u"XCOM1:", u"NFY0:", u"COMMUNICATOR", u"\u00c7OM1:", u"Bluetooth", u"Serial Cable"};
// REG_SZ stands twice so that it is drawn for two of every eight byte values.
const DWORD kTypes[] = {REG_SZ,     REG_SZ,    REG_EXPAND_SZ, REG_MULTI_SZ,
                        REG_BINARY, REG_DWORD, REG_NONE,      0xFFFFFFFF};
const LONG kAccessDenied = 5;
const LONG kKeyDeleted = 1018;
const LONG kCodes[] = {ERROR_FILE_NOT_FOUND,
                       kAccessDenied,
                       ERROR_INVALID_HANDLE,
                       ERROR_NOT_ENOUGH_MEMORY,
                       ERROR_INVALID_PARAMETER,
                       ERROR_MORE_DATA,
                       ERROR_NO_MORE_ITEMS,
                       kKeyDeleted,
                       -1,
                       0x7FFFFFFF};
const char* const kFunctions[] = {"RegOpenKeyExW", "RegEnumKeyExW", "RegQueryValueExW",
                                  "LocalAlloc"};

// Stores the low byte first: "C" gives 43 00, followed by 00 00 when terminated. Without the
// terminator the value ends right after its last unit.
std::vector<BYTE> LittleEndian(const std::u16string& units, bool terminated) {
    std::vector<BYTE> bytes;
    for (char16_t unit : units) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    if (terminated) {
        bytes.insert(bytes.end(), 2, 0);
    }
    return bytes;
}

// Changes a to z and nothing else, so an accented letter keeps its case.
std::u16string UpperAscii(std::u16string text) {
    for (char16_t& unit : text) {
        if (unit >= u'a' && unit <= u'z') {
            unit = static_cast<char16_t>(unit - u'a' + u'A');
        }
    }
    return text;
}

// Good for one Decode call, since the members collect the result and a second call would append to
// the first one's keys.
class Decoder {
public:
    explicit Decoder(FuzzChoices& input) : input_(input) {}

    FuzzedRegistry Decode() {
        // Bits of one byte: 1 creates the active base key and 2 spells it in the other case; 4 and
        // 8 do the same for the Bluetooth key. A layout of 6 thus spells the active path in the
        // other case without an entry of its own, and adds the Bluetooth key in plain spelling.
        // Exhausted input gives 0 here and for each count below, hence an empty registry.
        const std::uint8_t layout = input_.Byte();
        const std::u16string active = layout & 2 ? kActiveOtherCase : kActive;
        bluetooth_ = layout & 8 ? kBluetoothOtherCase : kBluetooth;
        // The base keys may be there without anything below them.
        if (layout & 1) {
            registry_.keys.push_back(FuzzedKey{active, {}});
        }
        if (layout & 4) {
            registry_.keys.push_back(FuzzedKey{bluetooth_, {}});
        }
        for (std::size_t i = input_.Below(kMostDrivers + 1); i > 0; --i) {
            // The path is recorded before its value is decoded, so a driver's FriendlyName can
            // refer to the driver's own key. Names may repeat, and then the list holds the same
            // path twice.
            drivers_.push_back(kDriverPrefix + SubkeyName());
            Key(drivers_.back(), {u"FriendlyName"});
        }
        for (std::size_t i = input_.Below(kMostInstances + 1); i > 0; --i) {
            Key(active + u"\\" + SubkeyName(), {u"Name", u"Key"});
        }
        for (std::size_t i = input_.Below(kMostPorts + 1); i > 0; --i) {
            Key(bluetooth_ + u"\\" + SubkeyName(), {u"Port"});
        }
        for (std::size_t i = input_.Below(kMostFailures + 1); i > 0; --i) {
            const char* function = input_.Pick(kFunctions);
            // Ranges from 1 to 256, never 0.
            const int nth = 1 + input_.Byte();
            registry_.failures.push_back(FuzzedFailure{function, nth, input_.Pick(kCodes)});
        }
        return registry_;
    }

private:
    void Key(const std::u16string& path, const std::vector<std::u16string>& valueNames) {
        FuzzedKey key{path, {}};
        for (const std::u16string& name : valueNames) {
            // No value means the key is still added, but lacks that name.
            if (std::optional<FuzzedValue> value = Value(name, path)) {
                key.values.push_back(*value);
            }
        }
        registry_.keys.push_back(key);
    }

    // Never empty and never with a backslash: always one key name.
    std::u16string SubkeyName() {
        switch (input_.Below(4)) {
        case 0: {
            const std::string number = std::to_string(input_.Byte());
            return std::u16string(number.begin(), number.end());
        }
        case 1: {
            // The length is read in a statement of its own because the order in which constructor
            // arguments in parentheses are evaluated is not fixed, and the bytes must decode alike
            // under every compiler.
            const std::size_t length = input_.Pick(kNameLengths);
            return std::u16string(length, static_cast<char16_t>(u'a' + input_.Below(26)));
        }
        case 2: {
            std::u16string name(1 + input_.Below(16), u'_');
            for (char16_t& unit : name) {
                const char16_t read = input_.Unit();
                // A backslash would split the name into two keys. Other units pass through, zero
                // included.
                unit = read == u'\\' ? u'_' : read;
            }
            return name;
        }
        default:
            return input_.Pick(kSubkeyNames);
        }
    }

    std::optional<FuzzedValue> Value(const std::u16string& name, const std::u16string& ownPath) {
        switch (input_.Below(7)) {
        case 0:
            return std::nullopt;
        case 1: {
            const std::u16string word = input_.Pick(kWords);
            return FuzzedValue{name, input_.Pick(kTypes), LittleEndian(word, input_.Flag())};
        }
        case 2: {
            const std::size_t length = input_.Byte();
            // Odd lengths are possible, so a text type may end in half a unit. Near the end of the
            // input fewer bytes come back than were asked for.
            return FuzzedValue{name, input_.Pick(kTypes), input_.Bytes(length)};
        }
        case 3:
            // Shorter than a DWORD when the input runs out.
            return FuzzedValue{name, REG_DWORD, input_.Bytes(4)};
        case 4: {
            const std::u16string path = Reference(ownPath);
            return FuzzedValue{name, REG_SZ, LittleEndian(path, input_.Flag())};
        }
        case 5: {
            // Up to 63 arbitrary units, with zeros possible in the middle of the text.
            std::u16string units(input_.Below(64), u'\0');
            for (char16_t& unit : units) {
                unit = input_.Unit();
            }
            return FuzzedValue{name, input_.Pick(kTypes), LittleEndian(units, input_.Flag())};
        }
        default: {
            std::u16string text = u"COM";
            const std::size_t length = input_.Pick(kTextLengths);
            // Growing keeps the prefix and fills the rest with one digit: a length of 126 gives
            // COM and 123 digits.
            text.resize(length, static_cast<char16_t>(u'0' + input_.Below(10)));
            return FuzzedValue{name, REG_SZ, LittleEndian(text, input_.Flag())};
        }
        }
    }

    // A key path as a "Key" value holds it: a driver key, the instance itself, a base key,
    // the root, or no valid path at all; written plainly or with stray backslashes.
    std::u16string Reference(const std::u16string& ownPath) {
        std::u16string path;
        switch (input_.Below(6)) {
        case 0: {
            // One index more than there are drivers: with two, 0 and 1 pick a driver and 2 takes
            // the fixed path. With none, the fixed path is the sole outcome.
            const std::size_t driver = input_.Below(drivers_.size() + 1);
            path = driver < drivers_.size() ? drivers_[driver] : u"Drivers\\BuiltIn\\Gone";
            break;
        }
        case 1:
            path = ownPath;
            break;
        case 2:
            // Plain spelling even if the layout chose the other case, so reference and key can
            // differ in case. The Bluetooth path below keeps the chosen spelling.
            path = kActive;
            break;
        case 3:
            path = bluetooth_;
            break;
        case 4:
            path = u"";
            break;
        default:
            path = u"Drivers\\\\BuiltIn";
            break;
        }
        // Applied to the empty path too, which then becomes one or two lone backslashes.
        switch (input_.Below(5)) {
        case 0:
            return path;
        case 1:
            return u"\\" + path;
        case 2:
            return u"\\\\" + path;
        case 3:
            return path + u"\\";
        default:
            return UpperAscii(path);
        }
    }

    FuzzChoices& input_;
    FuzzedRegistry registry_;
    // Set at the start of Decode, before any value can refer to it.
    std::u16string bluetooth_;
    // Full paths of the drivers decoded so far, for Reference to choose from.
    std::vector<std::u16string> drivers_;
};

} // namespace

// Reads from the caller's input by reference, so later choices continue where the registry ended.
FuzzedRegistry DecodeRegistry(FuzzChoices& input) {
    return Decoder(input).Decode();
}

void BuildRegistry(const FuzzedRegistry& registry) {
    for (const FuzzedKey& key : registry.keys) {
        // Made even when no values follow, which keeps empty base keys in the registry.
        fake::CreateKey(HKEY_LOCAL_MACHINE, key.path);
        for (const FuzzedValue& value : key.values) {
            fake::SetValue(HKEY_LOCAL_MACHINE, key.path, value.name, value.type, value.bytes);
        }
    }
}

void ScriptFailures(const std::vector<FuzzedFailure>& failures) {
    for (const FuzzedFailure& failure : failures) {
        if (failure.function == "LocalAlloc") {
            // Takes no error code, so the one decoded for this failure goes unused.
            fake::FailLocalAlloc(failure.nth);
        } else {
            fake::ScriptAnswer(failure.function, failure.nth, failure.code);
        }
    }
}
