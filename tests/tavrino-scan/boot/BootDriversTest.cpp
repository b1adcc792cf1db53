// tavrino-scan --boot: the ports a registry gives once the built-in drivers have started.
#include "support/CallSequence.h"
#include "support/RegText.h"
#include "support/TempFolder.h"

#include "support/RegistryReading.h"

#include "ScanCommand.h"
#include "ScanRun.h"
#include "boot/BootDrivers.h"
#include "fake/Registry.h"
#include "output/PortOutput.h"
#include "ports/PortList.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string Dword(const std::string& name, unsigned value) {
    char line[64];
    // The text around the name takes 18 characters, so the buffer has room for a name of up to 45;
    // snprintf would cut a longer line short. Dword("Order", 7) gives "Order"=dword:00000007.
    std::snprintf(line, sizeof line, "\"%s\"=dword:%08x\n", name.c_str(), value);
    return line;
}

std::string Order(unsigned order) {
    return Dword("Order", order);
}

std::string Index(unsigned index) {
    return Dword("Index", index);
}

// Ends after its one line with no blank line, so that more values of the same section can follow.
std::string Prefix(const std::string& prefix) {
    return "\"Prefix\"=\"" + prefix + "\"\n";
}

// A driver under Drivers\BuiltIn whose friendly name is its key path, so that each port line
// shows which driver gave it; values come after its Dll.
std::string Driver(const std::string& key, const std::string& values) {
    // A .reg string needs each backslash doubled, while the section header takes the key path as
    // it is. So Bus\Template is written doubled in FriendlyName and singly in the header.
    std::string quoted;
    for (char c : key) {
        quoted += c == '\\' ? "\\\\" : std::string(1, c);
    }
    return Section("Drivers\\BuiltIn\\" + key) + "\"Dll\"=\"driver.dll\"\n" +
           "\"FriendlyName\"=\"" + quoted + "\"\n" + values + "\n";
}

// The values follow the Prefix, and a caller can join several, such as an Order and an Index. With
// none, the driver has neither and takes the defaults.
std::string Serial(const std::string& key, const std::string& values = "") {
    return Driver(key, Prefix("COM") + values);
}

// Writes no Key value, so the instance leads to no driver and its port line ends after the tab,
// with no description.
std::string Instance(const std::string& number, const std::string& name) {
    return Section("Drivers\\Active\\" + number) + "\"Name\"=\"" + name + "\"\n\n";
}

// One row of the boot table. notes comes last with an empty default, so a row that expects no
// message leaves it out, and the test still checks that there was none.
struct BootCase {
    const char* what;
    std::string registry;
    std::string ports; // as tavrino-scan prints them, in the order found
    std::string notes = "";
};

// Google Test finds this overload through the type's namespace and uses it to show the parameter,
// so a failure names the case and not the whole registry text.
void PrintTo(const BootCase& c, std::ostream* out) {
    *out << c.what;
}

// Must stay above kCases: objects in one source file are initialized in the order they are
// defined, and the rows copy this string.
const std::string kNote = "tavrino-scan: --boot: Drivers\\BuiltIn\\";

// Drivers start by rising Order, those without one last, and ties go by name. A driver without an
// Index takes the first free of 1 to 9, then 0: with A at 3, C at 0 and E at 9, B gets COM1: and D
// gets COM2:. Lines are expected in the order of the Active keys, compared as text, so a key 12
// comes before one called Other. Names with prefixes such as DSK and ZAP can be taken but are not
// listed as ports.
const BootCase kCases[] = {
    {"ties in name order, without regard to case, whatever the file's order",
     Serial("Beta", Order(1)) + Serial("alpha", Order(1)) + Serial("Gamma", Order(0)),
     "COM1:\tGamma\nCOM2:\talpha\nCOM3:\tBeta\n"},
    {"a driver without Order after all with one",
     Serial("A", "") + Serial("Z", Order(0xFFFFFFFF)) + Serial("M", Order(7)),
     "COM1:\tM\nCOM2:\tZ\nCOM3:\tA\n"},
    {"an Order of another type counts as none",
     Serial("A", "\"Order\"=\"1\"\n") + Serial("B", Order(5)), "COM1:\tB\nCOM2:\tA\n"},
    {"an Order shorter than four bytes counts as none",
     Serial("A", "\"Order\"=hex(4):01\n") + Serial("B", Order(5)), "COM1:\tB\nCOM2:\tA\n"},
    {"a key name of 255 characters is a driver's",
     Serial(std::string(255, 'L'), Order(1)) + Serial("B", Order(2)),
     "COM1:\t" + std::string(255, 'L') + "\nCOM2:\tB\n"},
    {"a key name longer than 255 characters: noted, and the others start",
     Serial("A", Order(1)) + Serial(std::string(256, 'L'), Order(2)) + Serial("M", Order(3)),
     "COM1:\tA\nCOM2:\tM\n",
     "tavrino-scan: --boot: a subkey of Drivers\\BuiltIn has a name of more than 255 "
     "characters: not started\n"},
    {"explicit and default indexes",
     Serial("A", Index(3)) + Serial("B") + Serial("C", Index(0)) + Serial("D") +
         Serial("E", Index(9)),
     "COM3:\tA\nCOM1:\tB\nCOM0:\tC\nCOM2:\tD\nCOM9:\tE\n"},
    {"a prefix taken twice: the next free index", Serial("Serial") + Serial("Serial2"),
     "COM1:\tSerial\nCOM2:\tSerial2\n"},
    {"the default after 9 is 0",
     Serial("A", Index(1)) + Serial("B", Index(2)) + Serial("C", Index(3)) + Serial("D", Index(4)) +
         Serial("E", Index(5)) + Serial("F", Index(6)) + Serial("G", Index(7)) +
         Serial("H", Index(8)) + Serial("I", Index(9)) + Serial("J"),
     "COM1:\tA\nCOM2:\tB\nCOM3:\tC\nCOM4:\tD\nCOM5:\tE\nCOM6:\tF\nCOM7:\tG\nCOM8:\tH\nCOM9:\tI\n"
     "COM0:\tJ\n"},
    {"all ten indexes taken: no name",
     Serial("A", Index(0)) + Serial("B", Index(1)) + Serial("C", Index(2)) + Serial("D", Index(3)) +
         Serial("E", Index(4)) + Serial("F", Index(5)) + Serial("G", Index(6)) +
         Serial("H", Index(7)) + Serial("I", Index(8)) + Serial("J", Index(9)) + Serial("K"),
     "COM0:\tA\nCOM1:\tB\nCOM2:\tC\nCOM3:\tD\nCOM4:\tE\nCOM5:\tF\nCOM6:\tG\nCOM7:\tH\nCOM8:\tI\n"
     "COM9:\tJ\n",
     kNote + "K: no device name: COM0: to COM9: are all taken\n"},
    {"prefixes count apart and without regard to case",
     Driver("A", Prefix("com")) + Driver("B", Prefix("Com")) + Driver("C", Prefix("DSK")),
     "com1:\tA\nCom2:\tB\n"},
    {"an explicit name taken: the device does not start the second",
     Serial("A", Index(1)) + Serial("B", Index(1)) + Serial("C"), "COM1:\tA\nCOM2:\tC\n",
     kNote + "B: not started: its device name COM1: is taken\n"},
    {"an Index above 9: no name", Serial("A", Index(10)) + Serial("B"), "COM1:\tB\n",
     kNote + "A: no device name: Index 10 is above 9\n"},
    {"a prefix not of three characters: no name",
     Driver("A", Prefix("CO")) + Driver("B", Prefix("COMM")) + Driver("C", Prefix("")) +
         Driver("D", "\"Prefix\"=hex(2):43,00,4f,00,4d,00,00,00\n") + Serial("E"),
     "COM1:\tE\n",
     kNote + "A: no device name: Prefix \"CO\" is not three characters\n" + kNote +
         "B: no device name: Prefix \"COMM\" is not three characters\n"},
    {"subkeys of a driver are not drivers",
     Serial("Serial", Index(1)) + Serial("Serial\\Unimodem", Index(2)) +
         Serial("Bus\\Template", Index(3)),
     "COM1:\tSerial\n"},
    {"the Active keys in the files stay; numbering goes on after the highest",
     Instance("03", "COM4:") + Instance("12", "COM6:") + Instance("Other", "COM7:") +
         Instance("0099999999999", "COM8:") + Serial("A"),
     "COM8:\t\nCOM4:\t\nCOM6:\t\nCOM1:\tA\nCOM7:\t\n"},
    {"names of Active keys in the files are taken, without regard to case",
     Instance("05", "com1:") + Instance("06", "COM3:") + Serial("A") + Serial("B") +
         Serial("C", Index(3)),
     "com1:\t\nCOM3:\t\nCOM2:\tA\nCOM4:\tB\n",
     kNote + "C: not started: its device name COM3: is taken\n"},
    {"names of Active keys in the files are taken, without regard to case of any letter",
     Instance("05", "zap3:") + Driver("C", Prefix("ZAP") + Index(3)), "",
     kNote + "C: not started: its device name ZAP3: is taken\n"},
    {"an Active Name without its colon takes no device name", Instance("05", "COM1x") + Serial("A"),
     "COM1x\t\nCOM1:\tA\n"},
    {"a number whose key exists is passed over",
     Instance("999999999", "COM1:") + Instance("1000000000", "COM2:") + Serial("A"),
     "COM2:\t\nCOM3:\tA\nCOM1:\t\n"},
    {"no Drivers\\BuiltIn", Instance("01", "COM1:"), "COM1:\t\n",
     "tavrino-scan: --boot: the files have no HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn: no driver "
     "to start\n"},
};

class BootRun : public StandInTest, public testing::WithParamInterface<BootCase> {};

// Calls the boot directly and not through the command, so the notes hold only what the boot itself
// says.
TEST_P(BootRun, ScanListsThePortsTheDriversGive) {
    LoadRegistry(GetParam().registry);
    std::ostringstream notes;
    // Both stream arguments are the same object, so a message sent to either is caught, and in the
    // order written.
    ASSERT_TRUE(scan::StartBuiltInDrivers(notes, notes)) << notes.str();
    PortList list;
    // Has to follow the start: before it, the Active keys of the drivers do not exist.
    list.Enumerate();
    std::ostringstream ports;
    const std::unique_ptr<scan::PortOutput> lines =
        scan::MakePortOutput(scan::OutputChoices(), ports);
    for (UINT i = 0; i < list.GetCount(); ++i) {
        lines->Print(list.GetAt(i), nullptr);
    }
    // The output is finished before its text is compared, as a format may have an end to write.
    lines->Finish();
    EXPECT_EQ(GetParam().ports, ports.str());
    EXPECT_EQ(GetParam().notes, notes.str());
    // Neither the boot nor the enumeration may leave a registry key open, on whichever path the
    // row took them.
    EXPECT_TRUE(fake::OpenKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, BootRun, testing::ValuesIn(kCases));

// values is added after a Prefix of COM, so a driver that starts always gets a port and the port
// count tells whether it did.
struct FlagsCase {
    std::string values; // after the driver's Dll, or in its place
    bool started;
};

void PrintTo(const FlagsCase& c, std::ostream* out) {
    *out << c.values;
}

class WhichStart : public StandInTest, public testing::WithParamInterface<FlagsCase> {};

// A driver passed over for its flag or its Dll is passed over in silence: the notes must be empty
// in both outcomes.
TEST_P(WhichStart, OnlyDriversWithADllAndWithoutTheNoLoadFlag) {
    LoadRegistry(Section("Drivers\\BuiltIn\\Serial") + Prefix("COM") + GetParam().values);
    std::ostringstream notes;
    ASSERT_TRUE(scan::StartBuiltInDrivers(notes, notes));
    PortList list;
    list.Enumerate();
    EXPECT_EQ(GetParam().started ? 1u : 0u, list.GetCount());
    EXPECT_EQ("", notes.str());
}

const std::string kDll = "\"Dll\"=\"serial.dll\"\n";

// Only bit 0x4 decides. 0xFFFFFFFB has every other bit set and the driver starts; 0x6 is 4 + 2 and
// it does not. A Flags value of one byte is too short and counts as none, even though that byte is
// 04. The Dll must be a string that is not empty: a missing, empty, dword or binary one keeps the
// driver from starting.
INSTANTIATE_TEST_SUITE_P(FlagsAndDll, WhichStart,
                         testing::Values(FlagsCase{kDll, true},
                                         FlagsCase{kDll + Dword("Flags", 0x2), true},
                                         FlagsCase{kDll + Dword("Flags", 0x8), true},
                                         FlagsCase{kDll + Dword("Flags", 0x10), true},
                                         FlagsCase{kDll + Dword("Flags", 0x10000), true},
                                         FlagsCase{kDll + Dword("Flags", 0xFFFFFFFB), true},
                                         FlagsCase{kDll + "\"Flags\"=hex(4):04\n", true},
                                         FlagsCase{kDll + Dword("Flags", 0x4), false},
                                         FlagsCase{kDll + Dword("Flags", 0x6), false},
                                         FlagsCase{kDll + Dword("Flags", 0xFFFFFFFF), false},
                                         FlagsCase{"", false}, FlagsCase{"\"Dll\"=\"\"\n", false},
                                         FlagsCase{Dword("Dll", 1), false},
                                         FlagsCase{"\"Dll\"=hex:41,00,00,00\n", false}));

// What one Active key should hold, with its path given below HKEY_LOCAL_MACHINE. A name of nullopt
// means that the key must have no Name value.
struct InstanceKey {
    const WCHAR* path;
    std::u16string key;
    std::optional<std::u16string> name;
};

using BootInstances = StandInTest;

// What the device manager writes for each instance it starts.
TEST_F(BootInstances, HoldTheDriversKeyPathAndName) {
    // Tapi is written third but is the only one with an Order, so it starts first as 01, and
    // without a Prefix it has no name. Serial1 takes 02 and COM5:. Serial3 wants COM5: too and
    // fails. Serial4 has no Index and gets 04 with COM1:.
    LoadRegistry(Serial("Serial1", Index(5)) + Serial("Serial3", Index(5)) +
                 Driver("Tapi", Order(1)) + Serial("Serial4"));
    std::ostringstream notes;
    ASSERT_TRUE(scan::StartBuiltInDrivers(notes, notes));
    HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    // Stops the test here if the key is absent, as the lines below would otherwise read subkeys
    // from a null handle.
    ASSERT_NE(nullptr, active);
    // Serial3 is not started, but its number, 03, is used.
    EXPECT_EQ((std::vector<std::u16string>{u"01", u"02", u"04"}), SubkeyNames(active));
    RegCloseKey(active);
    const InstanceKey instances[] = {
        {u"Drivers\\Active\\01", u"Drivers\\BuiltIn\\Tapi", std::nullopt},
        {u"Drivers\\Active\\02", u"Drivers\\BuiltIn\\Serial1", u"COM5:"},
        {u"Drivers\\Active\\04", u"Drivers\\BuiltIn\\Serial4", u"COM1:"}};
    for (const InstanceKey& instance : instances) {
        EXPECT_EQ(instance.key, ReadString(HKEY_LOCAL_MACHINE, instance.path, u"Key"));
        EXPECT_EQ(instance.name, ReadString(HKEY_LOCAL_MACHINE, instance.path, u"Name"));
    }
}

// Numbered on from the highest number present, whatever its count of digits.
TEST_F(BootInstances, AreNumberedOnFromTheHighestNumberPresent) {
    // The new number is the highest present plus one, written with at least two digits: 7 gives
    // 08, and 9 gives 10. The width of existing keys is not copied, so 0012 leads to 13 and not
    // 0013. The expected names stand in text order, which is why 10 comes before 9.
    const struct {
        const char* what;
        std::string active;
        std::vector<std::u16string> names;
    } cases[] = {
        {"one digit", Instance("02", "COM4:") + Instance("7", "COM6:"), {u"02", u"08", u"7"}},
        {"one digit, then two", Instance("9", "COM6:"), {u"10", u"9"}},
        {"four digits", Instance("0012", "COM6:") + Instance("3", "COM4:"), {u"0012", u"13", u"3"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The rows share one test and so one registry; without the reset, the keys of the row
        // before would raise the highest number.
        fake::Reset();
        LoadRegistry(row.active + Serial("A"));
        std::ostringstream notes;
        ASSERT_TRUE(scan::StartBuiltInDrivers(notes, notes)) << notes.str();
        HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
        ASSERT_NE(nullptr, active);
        EXPECT_EQ(row.names, SubkeyNames(active));
        // Closed within the row, so that no handle is still open when the next row resets the
        // registry.
        RegCloseKey(active);
    }
}

class BootCommand : public StandInTest {
protected:
    // Every call writes to the same name, boot.reg. The lines end in a bare line feed here, as
    // those of the builders do.
    std::string File(const std::string& body) {
        return folder_.Write("boot.reg", "REGEDIT4\n\n" + body);
    }

    TempFolder folder_;
};

TEST_F(BootCommand, StartsTheDriversOnlyWhenAsked) {
    // The file's instance holds number 01 and the driver has a fixed Index of 5, so the two ports
    // cannot compete for a name.
    const std::string file = File(Instance("01", "COM7:") + Serial("Serial", Index(5)));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(0, scan::RunScanCommand({"--boot", "--table", file}, out, err, kAtTerminal));
    // The table puts COM5: first, although the key of COM7: has the lower number: it is ordered by
    // port name and not by key.
    EXPECT_EQ("COM5:\tSerial\nCOM7:\t\n", out.str());
    EXPECT_EQ("", err.str());
    // A second run in the same process must not see the key that the first one's boot wrote; only
    // the file's own COM7: may appear.
    std::ostringstream plain;
    EXPECT_EQ(0, scan::RunScanCommand({file}, plain, err, kAtTerminal));
    EXPECT_EQ("COM7:\t\n", plain.str());
}

TEST_F(BootCommand, KeyThatCannotBeWrittenEndsWithStatusOneAndNoPorts) {
    const std::string file = File(Serial("Serial"));
    fake::ScriptAnswer("RegCreateKeyExW", 1, ERROR_INVALID_PARAMETER);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(1, scan::RunScanCommand({"--boot", file}, out, err, kAtTerminal));
    // A boot that breaks off prints no ports at all, so a partial list cannot be taken for a full
    // one.
    EXPECT_EQ("", out.str());
    EXPECT_EQ("tavrino-scan: --boot: cannot write HKEY_LOCAL_MACHINE\\Drivers\\Active\\01: "
              "registry error 87\n",
              err.str());
}

// The rules of the boot are the manual's (its test holds them); the help names the option.
TEST_F(BootCommand, HelpNamesTheBootAndItsVerboseLines) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(0, scan::RunScanCommand({"--help"}, out, err, kAtTerminal));
    // Looks for these pieces one by one, so that the rest of the help can be reworded without a
    // change here.
    for (const char* part : {"--boot", "Drivers\\BuiltIn", "--ignore-active",
                             "with --boot, each driver not started or unnamed"}) {
        EXPECT_NE(out.str().find(part), std::string::npos) << part;
    }
}

} // namespace
