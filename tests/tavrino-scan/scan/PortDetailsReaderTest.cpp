// What tavrino-scan tells of each port: the keys it came from and what they hold, in lines for
// people (--verbose), JSON and CSV, and the filters that choose what is printed.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanRun.h"
#include "engine/RegFile.h"
#include "ports/RegistryKey.h"
#include "scan/PortDetailsReader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes registry text to a file, scans it and compares everything printed, byte for byte in the
// main cases. kRegistry serves the format and filter tests, while the escape, path and value type
// tests build texts of their own. Two tests go below the command: they load the file into the
// engine, open its keys and drive PortDetailsReader themselves, where ReadDriverKey has to come
// before the Read of the same instance. Output is in the order of the files unless --table sorts
// it, so expected texts differ by that option.
const std::string kActive = "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\";
const std::string kBluetooth =
    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\";

// Instances in the order of their names: a serial driver named only in its Unimodem subkey, one
// whose Key opens nothing, one without Key, a non-serial one; and a Bluetooth port.
const std::string kRegistry =
    "REGEDIT4\r\n\r\n" + kActive +
    "10]\r\n\"Name\"=\"COM5:\"\r\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Serial1\"\r\n\r\n" + kActive +
    "11]\r\n\"Name\"=\"COM3:\"\r\n\"Key\"=\"Drivers\\\\Nowhere\"\r\n\r\n" + kActive +
    "12]\r\n\"Name\"=\"COM4:\"\r\n\r\n" + kActive +
    "13]\r\n\"Name\"=\"DSK1:\"\r\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Serial1\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial1]\r\n\"Dll\"=\"au16550.dll\"\r\n"
    "\"Prefix\"=\"COM\"\r\n\"Index\"=dword:00000005\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial1\\Unimodem]\r\n"
    "\"FriendlyName\"=\"Serial Cable on COM5:\"\r\n\r\n" +
    kBluetooth + "000A3A5B6C7D]\r\n\"Port\"=\"COM8\"\r\n\"Channel\"=dword:00000001\r\n";

// The parameterised fixtures below derive from this one to get the same Registry and folder.
class ScanDetails : public StandInTest {
protected:
    // The file has the same name each time, so a later call in a test puts its text where the
    // earlier path points. A test must therefore finish its runs on one text before it asks for
    // the next.
    std::string Registry(const std::string& text = kRegistry) {
        return folder_.Write("device.reg", text);
    }

    TempFolder folder_;
};

TEST_F(ScanDetails, VerboseTellsEachPortsKeysUnderItsLine) {
    const ScanRun run = Scan({"-v", Registry()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The ports come as the instances 10, 11 and 12 do, then the Bluetooth one. Instance 13 is
    // left out, as DSK1: is no serial port. A detail that is missing has no line: COM3: still
    // shows its Key value although that key does not exist, and COM4: has no Key to show. The
    // Bluetooth value COM8 gains its colon.
    EXPECT_EQ(run.out, "COM5:\t\n"
                       "  source: driver\n"
                       "  active key: HKEY_LOCAL_MACHINE\\Drivers\\Active\\10\n"
                       "  driver key: Drivers\\BuiltIn\\Serial1\n"
                       "  Dll: au16550.dll\n"
                       "  Prefix: COM\n"
                       "  Index: 5\n"
                       "  Unimodem\\FriendlyName: Serial Cable on COM5:\n"
                       "COM3:\t\n"
                       "  source: driver\n"
                       "  active key: HKEY_LOCAL_MACHINE\\Drivers\\Active\\11\n"
                       "  driver key: Drivers\\Nowhere\n"
                       "COM4:\t\n"
                       "  source: driver\n"
                       "  active key: HKEY_LOCAL_MACHINE\\Drivers\\Active\\12\n"
                       "COM8:\tBluetooth\n"
                       "  source: bluetooth\n"
                       "  key: HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\"
                       "Ports\\000A3A5B6C7D\n"
                       "  address: 000A3A5B6C7D\n"
                       "  Channel: 1\n");
    EXPECT_EQ(Scan({"--verbose", Registry()}).out, run.out);
}

TEST_F(ScanDetails, JsonIsOneArrayOfAnObjectPerPortWithNullForWhatIsMissing) {
    // With --table the ports are sorted by name, so COM3: comes first here, while the file has
    // COM5: first.
    const ScanRun run = Scan({"--format=json", "--table", Registry()});
    EXPECT_EQ(run.status, 0);
    // The end that the three driver objects share, closing brace included: a driver has nothing in
    // the Bluetooth fields.
    const std::string driverNulls =
        "\"key\": null, \"address\": null, \"channel\": null, \"sameNameAs\": null}";
    EXPECT_EQ(
        run.out,
        "[\n"
        "{\"port\": \"COM3:\", \"description\": \"\", \"source\": \"driver\", \"activeKey\": "
        "\"HKEY_LOCAL_MACHINE\\\\Drivers\\\\Active\\\\11\", \"driverKey\": "
        "\"Drivers\\\\Nowhere\", \"dll\": null, \"prefix\": null, \"index\": null, "
        "\"friendlyName\": null, \"unimodemFriendlyName\": null, " +
            driverNulls +
            ",\n"
            "{\"port\": \"COM4:\", \"description\": \"\", \"source\": \"driver\", "
            "\"activeKey\": \"HKEY_LOCAL_MACHINE\\\\Drivers\\\\Active\\\\12\", "
            "\"driverKey\": null, \"dll\": null, \"prefix\": null, \"index\": null, "
            "\"friendlyName\": null, \"unimodemFriendlyName\": null, " +
            driverNulls +
            ",\n"
            "{\"port\": \"COM5:\", \"description\": \"\", \"source\": \"driver\", "
            "\"activeKey\": \"HKEY_LOCAL_MACHINE\\\\Drivers\\\\Active\\\\10\", "
            "\"driverKey\": \"Drivers\\\\BuiltIn\\\\Serial1\", \"dll\": \"au16550.dll\", "
            "\"prefix\": \"COM\", \"index\": 5, \"friendlyName\": null, "
            "\"unimodemFriendlyName\": \"Serial Cable on COM5:\", " +
            driverNulls +
            ",\n"
            "{\"port\": \"COM8:\", \"description\": \"Bluetooth\", \"source\": "
            "\"bluetooth\", \"activeKey\": null, \"driverKey\": null, \"dll\": null, "
            "\"prefix\": null, \"index\": null, \"friendlyName\": null, "
            "\"unimodemFriendlyName\": null, \"key\": "
            "\"HKEY_LOCAL_MACHINE\\\\Software\\\\Microsoft\\\\Bluetooth\\\\Serial\\\\Ports\\\\"
            "000A3A5B6C7D\", \"address\": \"000A3A5B6C7D\", \"channel\": 1, \"sameNameAs\": null}\n"
            "]\n");
}

// The array's objects, each on a line of its own, for tools that read a stream.
TEST_F(ScanDetails, JsonLinesAreTheArraysObjectsOneALine) {
    const std::string array = Scan({"--format=json", "--table", Registry()}).out;
    const ScanRun run = Scan({"--format=jsonl", "--table", Registry()});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(array.substr(0, 2), "[\n");
    ASSERT_EQ(array.substr(array.size() - 3), "\n]\n");
    // Turns the array into the expected lines. The two asserts before it make sure of the "[\n" at
    // the start and the "\n]\n" at the end, 2 + 3 = 5 characters, and the last line gets its line
    // feed back.
    std::string objects = array.substr(2, array.size() - 5) + "\n";
    for (std::size_t at = objects.find("},\n{"); at != std::string::npos;
         at = objects.find("},\n{", at)) {
        // Drops the comma between two objects and leaves the line feed. The text at this place no
        // longer matches afterwards, so searching again from the same position moves on to the
        // next pair.
        objects.erase(at + 1, 1);
    }
    EXPECT_EQ(run.out, objects);
    // One line for each of the four serial ports in kRegistry.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
    // No ports give no bytes at all, unlike the "[]" of the JSON array.
    EXPECT_EQ(Scan({"--format=jsonl", Registry("REGEDIT4\r\n\r\n")}).out, "");
}

TEST_F(ScanDetails, CsvHasAHeaderOfTheJsonKeysAndARecordPerPort) {
    const ScanRun run = Scan({"--format=csv", "--source=bluetooth", Registry()});
    EXPECT_EQ(run.status, 0);
    // Records end in CR LF. A field without a value stays as an empty place between commas, so
    // every record has the header's fourteen columns. The comma at the end is for the empty
    // sameNameAs.
    EXPECT_EQ(run.out, "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
                       "unimodemFriendlyName,key,address,channel,sameNameAs\r\n"
                       "COM8:,Bluetooth,bluetooth,,,,,,,,HKEY_LOCAL_MACHINE\\Software\\Microsoft\\"
                       "Bluetooth\\Serial\\Ports\\000A3A5B6C7D,000A3A5B6C7D,1,\r\n");
}

// The options a run is given and what it prints; a case is named by its options.
struct OptionsCase {
    std::vector<std::string> options;
    const char* out;
    // Empty unless a case expects a note, so cases that leave it out also check that nothing was
    // told.
    const char* err = "";
};

// GoogleTest finds this overload through the argument's namespace and names a failed case by its
// options.
void PrintTo(const OptionsCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.options);
}

// Texts that each format must keep apart: quotes, commas, line breaks, backslashes, control
// characters and letters beyond ASCII.

class ScanEscapes : public ScanDetails, public testing::WithParamInterface<OptionsCase> {};

TEST_P(ScanEscapes, EveryFormatReadsOneWay) {
    // The friendly name is given as UTF-16LE bytes, so that the file can hold a line feed and a
    // tab in a value. In order they are: a, quote, comma, line feed, backslash, tab, é and the
    // closing null.
    const std::string registry =
        "Windows Registry Editor Version 5.00\r\n\r\n" + kActive +
        "1]\r\n\"Name\"=\"COM1:\"\r\n\"Key\"=\"D\"\r\n\r\n[HKEY_LOCAL_MACHINE\\D]\r\n"
        "\"FriendlyName\"=hex(1):61,00,22,00,2c,00,0a,00,5c,00,09,00,e9,00,00,00\r\n";
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(Registry(registry));
    const ScanRun run = Scan(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScanEscapes,
    testing::Values(
        OptionsCase{{}, "COM1:\ta\",\\x0A\\\\x09\xC3\xA9\n"},
        OptionsCase{
            {"--format=json"},
            "[\n{\"port\": \"COM1:\", \"description\": \"a\\\",\\u000a\\\\\\u0009\xC3\xA9\", "
            "\"source\": \"driver\", \"activeKey\": \"HKEY_LOCAL_MACHINE\\\\Drivers\\\\"
            "Active\\\\1\", \"driverKey\": \"D\", \"dll\": null, \"prefix\": null, "
            "\"index\": null, \"friendlyName\": \"a\\\",\\u000a\\\\\\u0009\xC3\xA9\", "
            "\"unimodemFriendlyName\": null, \"key\": null, \"address\": null, "
            "\"channel\": null, \"sameNameAs\": null}\n]\n"},
        OptionsCase{{"--format=csv"},
                    "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
                    "unimodemFriendlyName,key,address,channel,sameNameAs\r\n"
                    "COM1:,\"a\"\",\n\\\t\xC3\xA9\",driver,HKEY_LOCAL_MACHINE\\Drivers\\Active\\1,"
                    "D,,,,\"a\"\",\n\\\t\xC3\xA9\",,,,,\r\n"}));

// A comma, a CR or a LF alone is reason enough to quote a field.
TEST_F(ScanDetails, CsvQuotesAFieldOfACommaOrALineBreakAlone) {
    // Each name has just one character that calls for quotes. The second is C, O, M, 0d, 2 and the
    // third C, O, M, 0a, 3, both as UTF-16LE bytes, since a line break cannot stand inside a
    // quoted value's line.
    const std::string out =
        Scan({"--format=csv",
              Registry("Windows Registry Editor Version 5.00\r\n\r\n" + kActive +
                       "1]\r\n\"Name\"=\"COM,1\"\r\n\r\n" + kActive +
                       "2]\r\n\"Name\"=hex(1):43,00,4f,00,4d,00,0d,00,32,00,00,00\r\n\r\n" +
                       kActive + "3]\r\n\"Name\"=hex(1):43,00,4f,00,4d,00,0a,00,33,00,00,00\r\n")})
            .out;
    // Every search starts with the CR LF that ends the record before, so the name is matched as
    // the first field, opening quote included.
    for (const char* record :
         {"\r\n\"COM,1\",,driver,", "\r\n\"COM\r2\",,driver,", "\r\n\"COM\n3\",,driver,"}) {
        EXPECT_NE(out.find(record), std::string::npos) << testing::PrintToString(record) << out;
    }
}

// A character beyond the Basic Multilingual Plane is its own four bytes of UTF-8 in every
// format, also where its two units fall on either side of the end of a block of output.
TEST_F(ScanDetails, CharactersBeyondThePlaneAreWrittenWholeInEveryFormat) {
    const std::string face = "\xF0\x9F\x98\x80"; // U+1F600
    // The name has 3 + before units ahead of the pair. With 252 that makes 255, so the high
    // surrogate is unit 256 and the low one unit 257. The neighbouring lengths move the pair a
    // unit at a time, because each format writes a different number of characters ahead of the
    // name.
    for (std::size_t before : {250u, 251u, 252u, 253u, 254u, 509u, 8180u, 8190u}) {
        const std::string name = "COM" + std::string(before, 'x') + face + "y";
        const std::string file = Registry("Windows Registry Editor Version 5.00\r\n\r\n" + kActive +
                                          "1]\r\n\"Name\"=\"" + name + "\"\r\n");
        // Names the length in the message of a check that fails.
        SCOPED_TRACE(before);
        EXPECT_EQ(Scan({file}).out, name + "\t\n");
        EXPECT_NE(Scan({"--format=json", file}).out.find("{\"port\": \"" + name + "\""),
                  std::string::npos);
        EXPECT_NE(Scan({"--format=csv", file}).out.find("\r\n" + name + ","), std::string::npos);
    }
}

// Each port's details are its own: nothing of the port before it, of either source.
TEST_F(ScanDetails, NothingOfAPortIsCarriedToTheNext) {
    // The first port fills all the driver fields, the second has only Bluetooth ones, and the
    // third lacks the Channel that the second had. Whatever was kept from the port before would
    // show in a column that must be empty.
    const std::string registry =
        "REGEDIT4\r\n\r\n" + kActive +
        "10]\r\n\"Name\"=\"COM5:\"\r\n\"Key\"=\"Drivers\\\\Serial\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Drivers\\Serial]\r\n\"Dll\"=\"a.dll\"\r\n\"Prefix\"=\"COM\"\r\n"
        "\"Index\"=dword:00000005\r\n\"FriendlyName\"=\"Serial\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Drivers\\Serial\\Unimodem]\r\n\"FriendlyName\"=\"Cable\"\r\n\r\n" +
        kBluetooth + "000A3A5B6C7D]\r\n\"Port\"=\"COM8\"\r\n\"Channel\"=dword:00000001\r\n\r\n" +
        kBluetooth + "000A3A5B6C7E]\r\n\"Port\"=\"COM9\"\r\n";
    const ScanRun run = Scan({"--format=csv", Registry(registry)});
    EXPECT_EQ(run.status, 0);
    const std::string ports = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\";
    EXPECT_EQ(run.out,
              "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
              "unimodemFriendlyName,key,address,channel,sameNameAs\r\n"
              "COM5:,Serial,driver,HKEY_LOCAL_MACHINE\\Drivers\\Active\\10,Drivers\\Serial,"
              "a.dll,COM,5,Serial,Cable,,,,\r\n"
              "COM8:,Bluetooth,bluetooth,,,,,,,," +
                  ports + "000A3A5B6C7D,000A3A5B6C7D,1,\r\n" + "COM9:,Bluetooth,bluetooth,,,,,,,," +
                  ports + "000A3A5B6C7E,000A3A5B6C7E,,\r\n");
}

// The reader's storage goes from port to port, in whichever order the sources come.
TEST_F(ScanDetails, TheDetailsReaderKeepsNothingOfThePortBefore) {
    // The result is false when the file was loaded. Loading comes first because the keys opened
    // below are read from what the engine then holds.
    ASSERT_FALSE(engine::LoadRegFile(Registry()));
    RegistryKey bluetooth;
    RegistryKey instance;
    RegistryKey driver;
    // Open takes a path below HKEY_LOCAL_MACHINE and gives 0 when the key was opened.
    ASSERT_EQ(bluetooth.Open(u"Software\\Microsoft\\Bluetooth\\Serial\\Ports\\000A3A5B6C7D"), 0);
    ASSERT_EQ(instance.Open(u"Drivers\\Active\\10"), 0);
    ASSERT_EQ(driver.Open(u"Drivers\\BuiltIn\\Serial1"), 0);
    // One reader for all three reads, Bluetooth, driver and Bluetooth again, so that each source
    // follows the other once. The checks on one result come before the next Read, which uses the
    // same storage.
    scan::PortDetailsReader reader;
    ASSERT_EQ(reader.Read(scan::PortSource::kBluetooth, u"000A3A5B6C7D", bluetooth.Get()).channel,
              1u);
    // The driver's key is read first and under the instance's name. The Read that follows finds
    // dll and the Unimodem name through it.
    reader.ReadDriverKey(u"10", u"Drivers\\BuiltIn\\Serial1", driver.Get());
    const scan::PortDetails& afterBluetooth =
        reader.Read(scan::PortSource::kDriver, u"10", instance.Get());
    EXPECT_EQ(afterBluetooth.channel, std::nullopt);
    EXPECT_FALSE(afterBluetooth.address.Held());
    EXPECT_TRUE(afterBluetooth.dll.Held());
    EXPECT_TRUE(afterBluetooth.unimodemFriendlyName.Held());
    const scan::PortDetails& afterDriver =
        reader.Read(scan::PortSource::kBluetooth, u"000A3A5B6C7D", bluetooth.Get());
    EXPECT_FALSE(afterDriver.dll.Held());
    EXPECT_FALSE(afterDriver.driverKey.Held());
    EXPECT_EQ(afterDriver.index, std::nullopt);
}

// A driver's key is of its own instance's port, and of the next Read alone: an instance whose
// entry was not added leaves nothing to the port after it.
TEST_F(ScanDetails, TheDetailsReaderGivesADriversKeyOnlyToItsOwnInstance) {
    ASSERT_FALSE(engine::LoadRegFile(Registry()));
    RegistryKey instance;
    RegistryKey driver;
    ASSERT_EQ(instance.Open(u"Drivers\\Active\\10"), 0);
    ASSERT_EQ(driver.Open(u"Drivers\\BuiltIn\\Serial1"), 0);
    scan::PortDetailsReader reader;
    // The key is read for instance 13, and the port that comes next is 10: the names differ, so
    // nothing of the driver may show.
    reader.ReadDriverKey(u"13", u"Drivers\\BuiltIn\\Serial1", driver.Get());
    EXPECT_FALSE(reader.Read(scan::PortSource::kDriver, u"10", instance.Get()).dll.Held());
    reader.ReadDriverKey(u"10", u"Drivers\\BuiltIn\\Serial1", driver.Get());
    EXPECT_TRUE(reader.Read(scan::PortSource::kDriver, u"10", instance.Get()).dll.Held());
    // The same Read again, with no ReadDriverKey between: the one before has used up the driver's
    // values.
    EXPECT_FALSE(reader.Read(scan::PortSource::kDriver, u"10", instance.Get()).dll.Held());
    reader.ReadDriverKey(u"10", u"Drivers\\BuiltIn\\Serial1", driver.Get());
    reader.ForgetDriverKey();
    const scan::PortDetails& forgotten =
        reader.Read(scan::PortSource::kDriver, u"10", instance.Get());
    EXPECT_FALSE(forgotten.dll.Held());
    EXPECT_FALSE(forgotten.unimodemFriendlyName.Held());
    // Forgetting drops what was read from the driver's key, not its path. The path is still told,
    // as instance 10 has a Key value of its own.
    EXPECT_TRUE(forgotten.driverKey.Held());
}

// A lone surrogate cannot be UTF-8: JSON keeps it as an escape.
TEST_F(ScanDetails, JsonKeepsABrokenSurrogateAsAnEscape) {
    // The bytes 00,d8 are the unit D800, the first half of a pair, and the null that ends the
    // value follows it where the second half would be.
    const ScanRun run = Scan(
        {"--format=json", Registry("Windows Registry Editor Version 5.00\r\n\r\n" + kActive +
                                   "1]\r\n\"Name\"=hex(1):43,00,4f,00,4d,00,00,d8,00,00\r\n")});
    EXPECT_NE(run.out.find("{\"port\": \"COM\\ud800\""), std::string::npos) << run.out;
}

TEST_F(ScanDetails, NoPortsIsAnEmptyArrayOrAHeaderAlone) {
    // The file has a key but no port under it, so the formats are asked for an empty list and not
    // for an empty registry.
    const std::string empty = Registry("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers]\r\n");
    EXPECT_EQ(Scan({"--format=json", empty}).out, "[]\n");
    EXPECT_EQ(Scan({"--format=csv", empty}).out,
              "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
              "unimodemFriendlyName,key,address,channel,sameNameAs\r\n");
    // The lines format has neither brackets nor a header, so nothing is left to print.
    EXPECT_EQ(Scan({"-v", empty}).out, "");
}

class ScanFilters : public ScanDetails, public testing::WithParamInterface<OptionsCase> {};

// A filter that lets nothing through is no failure: the status stays 0, and the note goes to
// standard error so that the output can still be parsed.
TEST_P(ScanFilters, OnlyThePortsTheFiltersPassArePrinted) {
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(Registry());
    const ScanRun run = Scan(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.out, GetParam().out);
}

// With both filters given, a port has to pass both. Patterns ignore letter case and must fit the
// whole name, colon included: COM5 does not fit COM5:, while *8* does fit COM8:. The count of 4 is
// taken before the filters and leaves out DSK1:. The hint about the colon comes only when the
// pattern has none, and its example is a port that --source lets through: COM5: without that
// option, COM8: with bluetooth. JSON and CSV still print their empty form.
INSTANTIATE_TEST_SUITE_P(
    Options, ScanFilters,
    testing::Values(
        OptionsCase{{"--source=driver"}, "COM5:\t\nCOM3:\t\nCOM4:\t\n"},
        OptionsCase{{"--source", "bluetooth"}, "COM8:\tBluetooth\n"},
        OptionsCase{{"--source=Bluetooth"}, "COM8:\tBluetooth\n"},
        OptionsCase{{"--source", "DRIVER", "--match=*5:"}, "COM5:\t\n"},
        OptionsCase{{"--match=com[3-5]:"}, "COM5:\t\nCOM3:\t\nCOM4:\t\n"},
        OptionsCase{{"--match", "*8*"}, "COM8:\tBluetooth\n"},
        OptionsCase{{"--match=COM?:", "--source=bluetooth", "--table"}, "COM8:\tBluetooth\n"},
        OptionsCase{{"--match=COM[!5]:", "--table"}, "COM3:\t\nCOM4:\t\nCOM8:\tBluetooth\n"},
        OptionsCase{{"--match=COM5"},
                    "",
                    "tavrino-scan: 4 ports found, and none passes --match='COM5': port names "
                    "end with ':' (COM5:) and the pattern has none\n"},
        OptionsCase{
            {"--match=COM5:", "--format=csv"},
            "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
            "unimodemFriendlyName,key,address,channel,sameNameAs\r\n"
            "COM5:,,driver,HKEY_LOCAL_MACHINE\\Drivers\\Active\\10,Drivers\\BuiltIn\\Serial1,"
            "au16550.dll,COM,5,,Serial Cable on COM5:,,,,\r\n"},
        OptionsCase{{"--source=bluetooth", "--format=json", "--match=COM5:"},
                    "[]\n",
                    "tavrino-scan: 4 ports found, and none passes --source=bluetooth "
                    "--match='COM5:'\n"},
        OptionsCase{{"--match=COM9:", "--format=csv", "--table"},
                    "port,description,source,activeKey,driverKey,dll,prefix,index,friendlyName,"
                    "unimodemFriendlyName,key,address,channel,sameNameAs\r\n",
                    "tavrino-scan: 4 ports found, and none passes --match='COM9:'\n"},
        OptionsCase{{"--source=bluetooth", "--match=*5"},
                    "",
                    "tavrino-scan: 4 ports found, and none passes --source=bluetooth "
                    "--match='*5': port names end with ':' (COM8:) and the pattern has none\n"}));

// With only one port in the files, and with none: the note counts what there is to filter.
TEST_F(ScanDetails, FiltersThatPassNothingSaySoOnceThereIsAPort) {
    // This port's name has no colon, so the note must not bring the hint that port names end with
    // one, although the pattern has none either.
    const std::string one = Registry("REGEDIT4\r\n\r\n" + kActive + "1]\r\n\"Name\"=\"COM1\"\r\n");
    EXPECT_EQ(Scan({"--match=COM2", one}).err,
              "tavrino-scan: 1 port found, and it does not pass --match='COM2'\n");
    EXPECT_EQ(Scan({"--source=bluetooth", one}).err,
              "tavrino-scan: 1 port found, and it does not pass --source=bluetooth\n");
    EXPECT_EQ(Scan({"--match=COM1", one}).err, "");
    // With no port in the file there is nothing the filters could have held back, so no note is
    // due.
    const std::string none = Registry("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers]\r\n");
    EXPECT_EQ(Scan({"--match=COM2", "--source=driver", none}).err, "");
}

// Unimodem\FriendlyName is read at the driver key's path joined with "\Unimodem", a path
// that a trailing backslash makes doubled; the lines come the same in the table's order.
TEST_F(ScanDetails, TheUnimodemSubkeyIsAtTheDriverKeyJoinedWithUnimodem) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Drivers\\\\B", "  Dll: b.dll\n  Unimodem\\FriendlyName: B modem\n"},
        {"\\\\Drivers\\\\B", "  Dll: b.dll\n  Unimodem\\FriendlyName: B modem\n"},
        {"Drivers\\\\B\\\\", "  Dll: b.dll\n"},
        {"", "  Unimodem\\FriendlyName: root modem\n"},
    };
    for (const auto& [key, fields] : cases) {
        const std::string file = Registry(
            "REGEDIT4\r\n\r\n" + kActive + "1]\r\n\"Name\"=\"COM1:\"\r\n\"Key\"=\"" + key +
            "\"\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\B]\r\n\"Dll\"=\"b.dll\"\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Drivers\\B\\Unimodem]\r\n\"FriendlyName\"=\"B modem\"\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Unimodem]\r\n\"FriendlyName\"=\"root modem\"\r\n");
        // The .reg file doubles each backslash; the line shows the value as stored.
        std::string stored = key;
        // Takes one backslash out of each pair. The search goes on at at + 1, past the one that
        // was kept, so it is not paired with a character after it.
        for (std::size_t at = stored.find("\\\\"); at != std::string::npos;
             at = stored.find("\\\\", at + 1)) {
            stored.erase(at, 1);
        }
        // An empty Key is still a value, so its line is expected with nothing after the label. A
        // missing Key has no such line.
        const std::string out = "COM1:\t\n  source: driver\n"
                                "  active key: HKEY_LOCAL_MACHINE\\Drivers\\Active\\1\n"
                                "  driver key: " +
                                stored + "\n" + fields;
        EXPECT_EQ(Scan({"-v", file}).out, out) << key;
        // A single port has no order to change, so --table must give the same text.
        EXPECT_EQ(Scan({"-v", "--table", file}).out, out) << key;
    }
}

// A value of any type reads as text up to its first null, one of an odd size as none, port
// after port whatever the one before held.
TEST_F(ScanDetails, EachPortsValuesReadAsTextOfTheirOwn) {
    // The bytes decide, not the type. Three bytes of hex are no whole number of UTF-16 units, so
    // there is no line. The hex(0) value holds a, a null and b, and ends at the null. The dword
    // 0x41 is stored as 41 00 00 00, which reads as A and a null. The order matters as well: short
    // values come after the long name, whose tail would show if it were kept.
    const std::vector<std::pair<std::string, std::string>> dlls = {
        {"\"short.dll\"", "  Dll: short.dll\n"},
        {"\"a much longer name.dll\"", "  Dll: a much longer name.dll\n"},
        {"hex:61,00,62", ""},
        {"hex(0):61,00,00,00,62,00", "  Dll: a\n"},
        {"dword:00000041", "  Dll: A\n"},
        {"\"x\"", "  Dll: x\n"},
    };
    std::string registry = "REGEDIT4\r\n\r\n";
    std::string out;
    // Counts from 1, and the same number names the instance, the port and the driver's key, so
    // each expected block follows from its place in the list.
    for (std::size_t i = 1; i <= dlls.size(); ++i) {
        const std::string n = std::to_string(i);
        registry += kActive + n + "]\r\n\"Name\"=\"COM" + n + ":\"\r\n\"Key\"=\"D" + n +
                    "\"\r\n\r\n[HKEY_LOCAL_MACHINE\\D" + n + "]\r\n\"Dll\"=" + dlls[i - 1].first +
                    "\r\n\r\n";
        out += "COM" + n + ":\t\n  source: driver\n  active key: HKEY_LOCAL_MACHINE\\Drivers\\" +
               "Active\\" + n + "\n  driver key: D" + n + "\n" + dlls[i - 1].second;
    }
    EXPECT_EQ(Scan({"-v", Registry(registry)}).out, out);
}

TEST_F(ScanDetails, OptionValuesItDoesNotKnowAreUsageErrors) {
    const std::string file = Registry();
    // A value may differ in letter case but not in length, so JSONS is refused, and the message
    // repeats it as typed. An option can be cut short but not drawn out, as --verbosely is. In a
    // pattern, a "]" right after the "[" belongs to the set, so [] is still open. A backslash
    // takes the character after it, and at the end of the pattern there is none.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--format=xml", file},
         "tavrino-scan: --format is lines, json, jsonl or csv, not 'xml'\n"},
        {{"--format", "JSONS", file},
         "tavrino-scan: --format is lines, json, jsonl or csv, not 'JSONS'\n"},
        {{"--source=usb", file}, "tavrino-scan: --source is driver or bluetooth, not 'usb'\n"},
        {{file, "--format"}, "tavrino-scan: --format needs lines, json, jsonl or csv\n"},
        {{file, "--match"}, "tavrino-scan: --match needs a PATTERN\n"},
        {{file, "--export"}, "tavrino-scan: --export needs a FILE\n"},
        {{"--verbosely", file}, "tavrino-scan: unknown option '--verbosely'\n"},
        {{"--table=yes", file}, "tavrino-scan: --table takes no value\n"},
        {{"--match=COM[", file},
         "tavrino-scan: --match: the pattern 'COM[' has a '[' without the ']' that ends its set\n"},
        {{"--match", "[]", file},
         "tavrino-scan: --match: the pattern '[]' has a '[' without the ']' that ends its set\n"},
        {{"--match=[!", file},
         "tavrino-scan: --match: the pattern '[!' has a '[' without the ']' that ends its set\n"},
        {{"--match=COM1\\", file},
         "tavrino-scan: --match: the pattern 'COM1\\' ends in a backslash, which takes no "
         "character\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const ScanRun run = Scan(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.out, "");
        // The whole of standard error is compared: the message, then one line that points to the
        // help, and nothing about the file.
        EXPECT_EQ(run.err, message + "Try 'tavrino-scan --help'.\n");
    }
}

TEST_F(ScanDetails, VersionNamesTheProgramAndItsVersion) {
    const ScanRun run = Scan({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // rfind from position 0 looks at the start only, so more text may follow the version line. The
    // version is a string literal from the build, joined to its neighbours when compiled.
    EXPECT_EQ(run.out.rfind("tavrino-scan " TAVRINO_VERSION "\n", 0), 0u) << run.out;
}

} // namespace
