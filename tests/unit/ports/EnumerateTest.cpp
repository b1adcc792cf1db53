// The scan over small registries: what it lists, in which order, and the calls it makes.
#include "support/CallSequence.h"
#include "support/PortChecks.h"
#include "support/RegText.h"
#include "support/SmallDevice.h"

#include "engine/RegFile.h"
#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// One registry and the rows a scan of it must give, in order. The text in `what` becomes the
// test's name, so it has to be unique and made of letters and digits only.
struct ScanCase {
    std::string what;
    std::string registry;
    PortRows rows;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// rather than the raw contents of the struct.
void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.what;
}

class EnumerateTest : public StandInTest {
protected:
    // Scans into a list of its own and hands back copies of its rows. The list is destroyed on
    // return, so a caller that then counts live allocations sees everything the list held as
    // released. The returned count is checked against GetCount in passing, for every test that
    // uses this.
    PortRows Scan() {
        PortList list;
        const UINT count = list.Enumerate();
        EXPECT_EQ(count, list.GetCount());
        return RowsOf(list);
    }
};

class ScanCases : public EnumerateTest, public testing::WithParamInterface<ScanCase> {};

TEST_P(ScanCases, ListsTheRegistrysPortsAndClosesEveryKey) {
    LoadRegistry(GetParam().registry);
    // Taken after the registry is loaded, so whatever loading allocates is not mistaken for a leak
    // of the scan.
    const std::size_t liveBefore = fake::LiveLocalAllocations();
    EXPECT_EQ(Scan(), GetParam().rows);
    EXPECT_TRUE(EveryKeyClosed());
    EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore);
}

std::vector<ScanCase> Cases() {
    // The scan enumerates into a buffer of 128 characters, terminator included. A name of 127
    // characters just fits. Putting a digit in front of the whole string gives 128, one too many,
    // while replacing its first character keeps the length at 127.
    const std::string name127(127, 'n');
    // The rows fix these rules. A driver's name is listed as it stands if it begins with COM in
    // any letter case, so "COM" alone counts and " COM1:" does not. A Bluetooth port gets a colon
    // appended without a look at its text, so "" becomes ":" and "COM7:" becomes "COM7::". Driver
    // rows come first even where the text has the Bluetooth key first. A subkey name that does not
    // fit ends its own section's walk, and the other section is still read.
    return {
        {"NoPortKeysAtAll", Section("Drivers\\BuiltIn\\Serial") + "\"Prefix\"=\"COM\"\n", {}},
        {"OnlyBluetoothPorts",
         BluetoothPort("0002C7A1B2C3", "\"Port\"=\"COM8\"") +
             BluetoothPort("0002C7A1B2C4", "\"Port\"=\"XYZ\""),
         {{"COM8:", "Bluetooth"}, {"XYZ:", "Bluetooth"}}},
        {"ComInAnyCaseFollowedByAnything",
         Instance("01", "\"Name\"=\"com1:\"") + Instance("02", "\"Name\"=\"CoM2\"") +
             Instance("03", "\"Name\"=\"COM\"") + Instance("04", "\"Name\"=\"COMMUNICATOR\""),
         {{"com1:", ""}, {"CoM2", ""}, {"COM", ""}, {"COMMUNICATOR", ""}}},
        {"NamesNotBeginningWithCom",
         Instance("01", "\"Name\"=\"CO\"") + Instance("02", "\"Name\"=\"\"") +
             Instance("03", "\"Name\"=\"C\"") + Instance("04", "\"Name\"=\"CON1:\"") +
             Instance("05", "\"Name\"=\" COM1:\"") + Instance("06", "\"Name\"=\"XCOM1:\"") +
             Instance("07", "\"Name\"=\"NFY0:\""),
         {}},
        {"InstanceWithoutNameBetweenTwoPorts",
         Instance("01", "\"Name\"=\"COM1:\"") +
             Instance("02", "\"Key\"=\"Drivers\\\\BuiltIn\"\n\"Hnd\"=dword:d0498420") +
             Instance("03", "\"Name\"=\"COM2:\""),
         {{"COM1:", ""}, {"COM2:", ""}}},
        {"DescriptionIsTheFriendlyNameOfTheDriverKey",
         Section("Drivers\\BuiltIn\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
             Section("Drivers\\BuiltIn\\Modem") + "\"Dll\"=\"modem.dll\"\n" +
             Section("Drivers\\BuiltIn\\Modem\\Unimodem") + "\"FriendlyName\"=\"Modem\"\n" +
             Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Serial\"") +
             Instance("02", "\"Name\"=\"COM2:\"") +
             Instance("03", "\"Name\"=\"COM3:\"\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Gone\"") +
             Instance("04", "\"Name\"=\"COM4:\"\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Modem\"") +
             Instance("05", "\"Name\"=\"COM5:\"\n\"Key\"=\"\\\\Drivers\\\\BuiltIn\\\\Serial\""),
         {{"COM1:", "Serial Cable"},
          {"COM2:", ""},
          {"COM3:", ""},
          {"COM4:", ""},
          {"COM5:", "Serial Cable"}}},
        {"BluetoothPortValues",
         BluetoothPort("1", "\"Port\"=\"\"") + BluetoothPort("2", "\"Device\"=\"COM9\"") +
             BluetoothPort("3", "\"Port\"=\"COM7:\""),
         {{":", "Bluetooth"}, {"COM7::", "Bluetooth"}}},
        {"PortOfBothScansIsListedTwiceDriverFirst",
         BluetoothPort("1", "\"Port\"=\"COM8\"") + Instance("01", "\"Name\"=\"COM8:\"") +
             Instance("02", "\"Name\"=\"COM8:\""),
         {{"COM8:", ""}, {"COM8:", ""}, {"COM8:", "Bluetooth"}}},
        {"BluetoothKeyInAnotherLetterCase",
         Section("SOFTWARE\\Microsoft\\bluetooth\\serial\\ports\\1") + "\"port\"=\"COM6\"\n",
         {{"COM6:", "Bluetooth"}}},
        {"SubkeyNameOf127CharactersFits",
         Instance("1" + name127.substr(1), "\"Name\"=\"COM1:\"") +
             BluetoothPort(name127, "\"Port\"=\"COM8\""),
         {{"COM1:", ""}, {"COM8:", "Bluetooth"}}},
        {"SubkeyNameOf128CharactersEndsThatScan",
         Instance("1", "\"Name\"=\"COM1:\"") + Instance("2" + name127, "\"Name\"=\"COM2:\"") +
             Instance("3", "\"Name\"=\"COM3:\"") + BluetoothPort("1", "\"Port\"=\"COM8\"") +
             BluetoothPort("2" + name127, "\"Port\"=\"COM9\"") +
             BluetoothPort("3", "\"Port\"=\"COM10\""),
         {{"COM1:", ""}, {"COM8:", "Bluetooth"}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Enumerate, ScanCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             return info.param.what;
                         });

TEST_F(EnumerateTest, ReadsTheRegistryWithExactlyTheseCalls) {
    LoadRegistry(Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
                 Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
                 Instance("02", "\"Name\"=\"NFY0:\"") + BluetoothPort("1", "\"Port\"=\"COM8\""));
    // Marks the end of the log after loading, so that only calls made by the scan are compared.
    const std::size_t mark = fake::Calls().size();
    // The rows are checked first: a wrong call sequence is easier to understand once it is known
    // that the scan found the right ports.
    ASSERT_EQ(Scan(), (PortRows{{"COM1:", "Serial Cable"}, {"COM8:", "Bluetooth"}}));
    const std::string open = "RegOpenKeyExW(HKEY_LOCAL_MACHINE, ";
    const std::string access = ", 0, 0x20019, ptr)";
    const std::string ports = R"(Software\Microsoft\Bluetooth\Serial\Ports)";
    // A value is read with two queries, the first with a null buffer to learn the size, the second
    // to fetch it. Sizes are bytes of UTF-16 with the terminator: "COM1:" is (5 + 1) * 2 = 12,
    // "Drivers\Serial" is (14 + 1) * 2 = 30, "Serial Cable" is (12 + 1) * 2 = 26 and "COM8" is (4
    // + 1) * 2 = 10. Instance 02 is closed straight after its Name, because NFY0: is no COM port
    // and its Key is then not asked for. The last enumeration of each section is the one that
    // finds no more subkeys.
    EXPECT_TRUE(SameCalls(
        {
            open + R"("Drivers\Active")" + access,
            R"(RegEnumKeyExW(hkey:Drivers\Active, 0, ptr, 128, null, null, null, null))",
            open + R"("Drivers\Active\01")" + access,
            R"(RegQueryValueExW(hkey:Drivers\Active\01, "Name", null, ptr, null, 0))",
            R"(RegQueryValueExW(hkey:Drivers\Active\01, "Name", null, ptr, ptr, 12))",
            R"(RegQueryValueExW(hkey:Drivers\Active\01, "Key", null, ptr, null, 0))",
            R"(RegQueryValueExW(hkey:Drivers\Active\01, "Key", null, ptr, ptr, 30))",
            open + R"("Drivers\Serial")" + access,
            R"(RegQueryValueExW(hkey:Drivers\Serial, "FriendlyName", null, ptr, null, 0))",
            R"(RegQueryValueExW(hkey:Drivers\Serial, "FriendlyName", null, ptr, ptr, 26))",
            R"(RegCloseKey(hkey:Drivers\Serial))",
            R"(RegCloseKey(hkey:Drivers\Active\01))",
            R"(RegEnumKeyExW(hkey:Drivers\Active, 1, ptr, 128, null, null, null, null))",
            open + R"("Drivers\Active\02")" + access,
            R"(RegQueryValueExW(hkey:Drivers\Active\02, "Name", null, ptr, null, 0))",
            R"(RegQueryValueExW(hkey:Drivers\Active\02, "Name", null, ptr, ptr, 12))",
            R"(RegCloseKey(hkey:Drivers\Active\02))",
            R"(RegEnumKeyExW(hkey:Drivers\Active, 2, ptr, 128, null, null, null, null))",
            R"(RegCloseKey(hkey:Drivers\Active))",
            open + "\"" + ports + "\"" + access,
            "RegEnumKeyExW(hkey:" + ports + ", 0, ptr, 128, null, null, null, null)",
            open + "\"" + ports + "\\1\"" + access,
            "RegQueryValueExW(hkey:" + ports + "\\1, \"Port\", null, ptr, null, 0)",
            "RegQueryValueExW(hkey:" + ports + "\\1, \"Port\", null, ptr, ptr, 10)",
            "RegCloseKey(hkey:" + ports + "\\1)",
            "RegEnumKeyExW(hkey:" + ports + ", 1, ptr, 128, null, null, null, null)",
            "RegCloseKey(hkey:" + ports + ")",
        },
        CallsSince(mark, {"RegOpenKeyExW", "RegEnumKeyExW", "RegQueryValueExW", "RegCloseKey"})));
}

// The driver's key is closed once its name is read, before the entry is made and added; the
// instance's key only after.
TEST_F(EnumerateTest, DriverKeyIsClosedBeforeTheEntryIsAdded) {
    // One instance with a driver key is enough here: it goes through both closes and through the
    // making of an entry.
    LoadRegistry(Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
                 Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\""));
    const std::size_t mark = fake::Calls().size();
    ASSERT_EQ(Scan(), (PortRows{{"COM1:", "Serial Cable"}}));
    // Builds the log's line for an allocation, so that the expected sequence can be written in
    // bytes.
    auto alloc = [](std::size_t bytes) { return "LocalAlloc(0x0, " + std::to_string(bytes) + ")"; };
    // Closes and allocations are compared as one sequence, since it is their relative order that
    // matters. The path takes (17 + 1) * 2 = 36 bytes. No second path is allocated for the
    // driver's key: the Key value is opened as it was read. LocalFree is left out of the filter,
    // so the order of releases is not fixed by this test.
    EXPECT_TRUE(SameCalls(
        {
            alloc(36), // the path Drivers\Active\01
            alloc(12), // Name
            alloc(30), // Key
            alloc(26), // FriendlyName
            R"(RegCloseKey(hkey:Drivers\Serial))",
            alloc(sizeof(PortEntry)),
            alloc(12), // the entry's copies of the name and the description
            alloc(26),
            alloc(sizeof(PortEntry*)), // the list's first slot
            R"(RegCloseKey(hkey:Drivers\Active\01))",
            R"(RegCloseKey(hkey:Drivers\Active))",
        },
        CallsSince(mark, {"RegCloseKey", "LocalAlloc"})));
}

TEST_F(EnumerateTest, SecondScanOfTheSameRegistryGivesTheSameEntriesNotTwiceAsMany) {
    LoadRegistry(kSmallDevice);
    // The same list is scanned into twice. Enumerate has to drop what an earlier scan left; if it
    // appended, the second call would return 8.
    PortList list;
    EXPECT_EQ(list.Enumerate(), 4u);
    EXPECT_EQ(list.Enumerate(), 4u);
    EXPECT_EQ(RowsOf(list), kSmallDeviceRows);
}

// One registry call made to fail and the rows that survive it. `nth` counts the calls to
// `function` alone, starting from 1, so a change in the order or number of the scan's calls shifts
// these numbers.
struct FailureCase {
    std::string what;
    std::string function;
    int nth; // in the order of a clean scan of kSmallDevice
    PortRows rows;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.what;
}

class FailureCases : public EnumerateTest, public testing::WithParamInterface<FailureCase> {};

// Enumerate reports none of these failures to its caller: no exception is expected and the count
// matches the list. The rows are the only trace, and the keys opened up to the failure must still
// be closed.
TEST_P(FailureCases, FailedCallOnlyChangesWhatTheListHolds) {
    LoadRegistry(kSmallDevice);
    fake::ScriptAnswer(GetParam().function, GetParam().nth, 5);
    EXPECT_EQ(Scan(), GetParam().rows);
    EXPECT_TRUE(EveryKeyClosed());
}

// These two halves are what remains when the other section cannot be read: the sections fail
// independently of each other.
const PortRows kBluetoothRows = {{"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}};
const PortRows kDriverRows = {{"COM1:", "Serial Cable"}, {"COM2:", ""}};

// The numbers follow from the scan's order. RegOpenKeyExW 1 is Drivers\Active, 2 the first
// instance, 3 its driver's key, 6 the Bluetooth section and 7 its first port. Among the queries 1
// and 2 read the first Name, 3 asks for the size of Key and 6 fetches the FriendlyName after 5
// asked for its size. Losing the Name or the instance drops the row; losing the Key, the driver's
// key or the friendly name only empties the description. A failed enumeration ends that section
// but keeps the rows already added, as COM1: shows.
INSTANTIATE_TEST_SUITE_P(
    Enumerate, FailureCases,
    testing::Values(
        FailureCase{"DriversActiveDoesNotOpen", "RegOpenKeyExW", 1, kBluetoothRows},
        FailureCase{"DriverEnumerationFailsAtOnce", "RegEnumKeyExW", 1, kBluetoothRows},
        FailureCase{"DriverEnumerationFailsLater",
                    "RegEnumKeyExW",
                    2,
                    {{"COM1:", "Serial Cable"}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"InstanceDoesNotOpen",
                    "RegOpenKeyExW",
                    2,
                    {{"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"NameCannotBeRead",
                    "RegQueryValueExW",
                    2,
                    {{"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"KeyCannotBeRead",
                    "RegQueryValueExW",
                    3,
                    {{"COM1:", ""}, {"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"DriverKeyDoesNotOpen",
                    "RegOpenKeyExW",
                    3,
                    {{"COM1:", ""}, {"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"FriendlyNameCannotBeRead",
                    "RegQueryValueExW",
                    6,
                    {{"COM1:", ""}, {"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}}},
        FailureCase{"BluetoothPortsDoNotOpen", "RegOpenKeyExW", 6, kDriverRows},
        FailureCase{"BluetoothEnumerationFailsAtOnce", "RegEnumKeyExW", 5, kDriverRows},
        FailureCase{"BluetoothPortDoesNotOpen",
                    "RegOpenKeyExW",
                    7,
                    {{"COM1:", "Serial Cable"}, {"COM2:", ""}, {"COM9:", "Bluetooth"}}},
        FailureCase{"PortCannotBeRead",
                    "RegQueryValueExW",
                    13,
                    {{"COM1:", "Serial Cable"}, {"COM2:", ""}, {"COM9:", "Bluetooth"}}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.what; });

TEST_F(EnumerateTest, FailedCloseIsNotExaminedAndTheScanGoesOn) {
    LoadRegistry(kSmallDevice);
    fake::ScriptAnswerAlways("RegCloseKey", 6);
    EXPECT_EQ(Scan(), kSmallDeviceRows);
    // Attempts are counted, not keys left open, because the closes are answered with an error.
    // Equal numbers mean one close for each opened key: no failed close is tried again and none is
    // skipped after an earlier one failed.
    EXPECT_EQ(fake::CountCalls("RegCloseKey"), fake::KeysOpened());
}

// The expected order is that of the enumeration, not of the port names: COM5: comes before COM1:.
// The list does no sorting, and a change that sorted it would show up here.
TEST_F(EnumerateTest, RealDeviceExportListsItsFiveSerialPorts) {
    const std::string path = TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";
    const std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
    // Stops the test when the export cannot be loaded, since the scan would otherwise fail with a
    // misleading difference in rows.
    ASSERT_FALSE(error) << error->ToString();
    // The friendly names of the built-in serial drivers sit in a subkey, so only the USB
    // function driver, whose Key starts with a backslash, gives one.
    EXPECT_EQ(
        Scan(),
        (PortRows{
            {"COM5:", ""}, {"COM3:", ""}, {"COM1:", ""}, {"COM2:", ""}, {"COM7:", "Serial USB"}}));
    EXPECT_TRUE(EveryKeyClosed());
}

} // namespace
