// What tavrino-scan says on standard error about the files beside the ports: that they look
// like a device image's, the drivers --boot could not start, the Active keys the scan cannot
// take, and --ignore-active.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanRun.h"

#include <string>
#include <vector>

namespace {

const std::string kHeader = "REGEDIT4\r\n\r\n";

std::string Instance(const std::string& subkey, const std::string& name) {
    return "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\" + subkey + "]\r\n\"Name\"=\"" + name +
           "\"\r\n\r\n";
}

std::string BuiltIn(const std::string& subkey, const std::string& values) {
    return "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\" + subkey + "]\r\n\"Dll\"=\"d.dll\"\r\n" +
           values + "\r\n";
}

const std::string kSerial = BuiltIn("Serial", "\"Prefix\"=\"COM\"\r\n\"Index\"=dword:00000001\r\n");

const std::string kHint = "tavrino-scan: the files have 1 built-in drivers but no driver instance "
                          "(HKEY_LOCAL_MACHINE\\Drivers\\Active): they look like a device image's "
                          "registry; add --boot to start the drivers as the device does\n";

const std::string kTooLong(130, 'x');
const std::string kTooLongNote =
    "tavrino-scan: HKEY_LOCAL_MACHINE\\Drivers\\Active has a subkey whose name of 130 "
    "characters is longer than the 127 the port scan takes (\"" +
    kTooLong +
    "\"): the scan ends there, as on the device, and passes over it and the 0 "
    "subkeys after it\n";

class ScanNotes : public StandInTest {
protected:
    std::string File(const std::string& body) { return folder_.Write("f.reg", kHeader + body); }

    TempFolder folder_;
};

struct HintCase {
    const char* name;
    std::string body;
    std::vector<std::string> options;
    std::string out;
    std::string err;
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

class ScanHint : public ScanNotes, public testing::WithParamInterface<HintCase> {};

TEST_P(ScanHint, OnlyFilesWithDriversToStartAndNoInstancesGetTheHint) {
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(File(GetParam().body));
    const ScanRun run = Scan(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

const std::string kBluetoothPort =
    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\00AA]\r\n"
    "\"Port\"=\"COM8\"\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ScanHint,
    testing::Values(
        HintCase{"AnImage", kSerial, {}, "", kHint},
        HintCase{"AnImageInEveryFormat", kSerial, {"--format=json"}, "[]\n", kHint},
        HintCase{
            "AnImageWithABluetoothPort", kSerial + kBluetoothPort, {}, "COM8:\tBluetooth\n", kHint},
        HintCase{"AnImageBooted", kSerial, {"--boot"}, "COM1:\t\n", ""},
        HintCase{"AnImageBootedToAnUnnamedDriver",
                 BuiltIn("Long", "\"Prefix\"=\"LONG\"\r\n"),
                 {"--boot"},
                 "",
                 "tavrino-scan: --boot: 1 built-in driver was not started or left without a "
                 "device name (--verbose tells which)\n"},
        // The walk ends at the first name, which is still an instance.
        HintCase{"AnInstanceWhoseNameIsTooLongForTheScan",
                 kSerial + Instance(kTooLong, "COM1:"),
                 {},
                 "",
                 kTooLongNote},
        HintCase{"ARunningDevice", kSerial + Instance("01", "COM1:"), {}, "COM1:\t\n", ""},
        HintCase{"AnInstanceOfNoPort", kSerial + Instance("01", "DSK1:"), {}, "", ""},
        HintCase{"NoBuiltInDrivers", Instance("01", "COM1:"), {}, "COM1:\t\n", ""},
        HintCase{
            "OnlyDriversThatDoNotLoad", BuiltIn("Off", "\"Flags\"=dword:00000004\r\n"), {}, "", ""},
        HintCase{
            "ActiveLeftOut", kSerial + Instance("01", "COM1:"), {"--ignore-active"}, "", kHint},
        HintCase{"ActiveLeftOutAndBooted",
                 kSerial + Instance("01", "COM2:"),
                 {"--boot", "--ignore-active"},
                 "COM1:\t\n",
                 ""}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// Two drivers ask for a name they cannot have, one is not started: without --verbose a line
// says how many, with it each is named.
TEST_F(ScanNotes, BootIsQuietButForOneLine) {
    const std::string file =
        File(Instance("01", "COM1:") + kSerial + BuiltIn("Long", "\"Prefix\"=\"LONG\"\r\n") +
             BuiltIn("High", "\"Prefix\"=\"COM\"\r\n\"Index\"=dword:0000000c\r\n") +
             BuiltIn("Disk", "\"Prefix\"=\"DSK\"\r\n"));
    const ScanRun quiet = Scan({"--boot", file});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "COM1:\t\n");
    EXPECT_EQ(quiet.err, "tavrino-scan: --boot: 3 built-in drivers were not started or left "
                         "without a device name (--verbose tells which)\n");
    const ScanRun verbose = Scan({"--boot", "-v", "--format=csv", file});
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(verbose.err,
              "tavrino-scan: --boot: Drivers\\BuiltIn\\High: no device name: Index 12 is above 9\n"
              "tavrino-scan: --boot: Drivers\\BuiltIn\\Long: no device name: Prefix \"LONG\" is "
              "not three characters\n"
              "tavrino-scan: --boot: Drivers\\BuiltIn\\Serial: not started: its device name COM1: "
              "is taken\n");
    const ScanRun one =
        Scan({"--boot", File(kSerial + BuiltIn("Long", "\"Prefix\"=\"LONG\"\r\n"))});
    EXPECT_EQ(one.err, "tavrino-scan: --boot: 1 built-in driver was not started or left without "
                       "a device name (--verbose tells which)\n");
    EXPECT_EQ(Scan({"--boot", File(kSerial)}).err, "");
}

// The scan reads subkey names into 128 units; at a longer one its walk of the section ends.
TEST_F(ScanNotes, AnActiveNameLongerThanTheScanTakesIsTold) {
    const std::string longName(130, 'x');
    const std::string file = File(Instance("01", "COM1:") + Instance(longName, "COM2:") +
                                  Instance("zz", "COM3:") + Instance("zzz", "COM4:"));
    const ScanRun run = Scan({file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COM1:\t\n");
    EXPECT_EQ(run.err, "tavrino-scan: HKEY_LOCAL_MACHINE\\Drivers\\Active has a subkey whose name "
                       "of 130 characters is longer than the 127 the port scan takes (\"" +
                           longName +
                           "\"): the scan ends there, as on the device, and passes over it and "
                           "the 2 subkeys after it\n");
    const std::string fits(127, 'x');
    EXPECT_EQ(Scan({File(Instance(fits, "COM2:"))}).err, "");
    EXPECT_EQ(Scan({File(Instance(fits, "COM2:"))}).out, "COM2:\t\n");
}

// The Bluetooth ports' walk ends at such a name too; one that is last passes over no more.
TEST_F(ScanNotes, ABluetoothPortNameLongerThanTheScanTakesIsTold) {
    const std::string longName(128, 'y');
    const std::string ports =
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\";
    const ScanRun run = Scan({File(ports + "00AA]\r\n\"Port\"=\"COM8\"\r\n\r\n" + ports + longName +
                                   "]\r\n\"Port\"=\"COM9\"\r\n")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COM8:\tBluetooth\n");
    EXPECT_EQ(run.err, "tavrino-scan: HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\"
                       "Ports has a subkey whose name of 128 characters is longer than the 127 the "
                       "port scan takes (\"" +
                           longName +
                           "\"): the scan ends there, as on the device, and passes over it and "
                           "the 0 subkeys after it\n");
}

TEST_F(ScanNotes, IgnoreActiveLeavesOutTheFilesInstancesBeforeTheBoot) {
    const std::string file = File(Instance("01", "COM7:") + Instance("02", "COM1:") + kSerial);
    EXPECT_EQ(Scan({"--boot", file}).out, "COM7:\t\nCOM1:\t\n");
    const ScanRun run = Scan({"--boot", "--ignore-active", file});
    EXPECT_EQ(run.out, "COM1:\t\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
