// tavrino-scan as a person uses it: arguments in, lines and an exit status out.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanCommand.h"
#include "ScanRun.h"
#include "engine/RegFile.h"
#include "fake/Registry.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSample = std::string(TAVRINO_SOURCE_DIR) + "/tests/fixtures/sample-device.reg";

// Google Test builds a new fixture for each test, so files written by one test are not there for
// the next.
class ScanCommandTest : public StandInTest {
protected:
    // A .reg file of the test's own: a REGEDIT4 header and the body.
    std::string File(const std::string& name, const std::string& body) {
        return RawFile(name, "REGEDIT4\r\n\r\n" + body);
    }
    // Takes the bytes as they are, for files that need the version 5.00 header or broken line
    // ends.
    std::string RawFile(const std::string& name, const std::string& bytes) {
        return folder_.Write(name, bytes);
    }

    TempFolder folder_;
};

// The texts go in unescaped, so a backslash or quote must already be spelled the .reg way. What is
// passed as more has to be whole lines ending in CRLF; the blank line after it sets off the next
// section.
std::string Instance(const std::string& subkey, const std::string& name,
                     const std::string& more = "") {
    return "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\" + subkey + "]\r\n\"Name\"=\"" + name +
           "\"\r\n" + more + "\r\n";
}

TEST_F(ScanCommandTest, PrintsOneLinePerPortInTheOrderFound) {
    const ScanRun run = Scan({kSample});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COM2:\tHayes Compatible on COM2:\n"
                       "COM1:\tSerial Cable on COM1:\n"
                       "COM3:\tInfrared Port\n"
                       "COM5:\tUSB Serial Function\n"
                       "COM6:\t\n"
                       "COM8:\tBluetooth\n");
    EXPECT_EQ(run.err, "");
    // A key the scan opened and did not close would still be listed here.
    EXPECT_TRUE(fake::OpenKeys().empty());
}

// COM1: and Com1: are equal without case, so they stay as found. COM10: follows them although '0'
// sorts before ':' as a character, and precedes com2:, so the digits are not compared as a number
// either.
TEST_F(ScanCommandTest, TableOrderIsByPortNameIgnoringCaseEqualNamesAsFound) {
    const std::string file =
        File("table.reg", Instance("1", "com2:") + Instance("2", "COM1:", "\"Key\"=\"D\"\r\n") +
                              Instance("3", "COM10:") + Instance("4", "Com1:") +
                              "[HKEY_LOCAL_MACHINE\\D]\r\n\"FriendlyName\"=\"first\"\r\n");
    const ScanRun found = Scan({file});
    const ScanRun table = Scan({"--table", file});
    EXPECT_EQ(found.out, "com2:\t\nCOM1:\tfirst\nCOM10:\t\nCom1:\t\n");
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, "COM1:\tfirst\nCom1:\t\nCOM10:\t\ncom2:\t\n");
    // An option after the file counts as much as one before it.
    EXPECT_EQ(Scan({file, "--table"}).out, table.out);
}

// Past the few ports that a sort orders by insertion, equal names still keep the order found.
TEST_F(ScanCommandTest, TableKeepsTheFoundOrderOfEqualNamesAmongManyPorts) {
    // Without letter case these six are one name, so nothing but the order found can decide
    // between them.
    const char* const spellings[] = {"COM1:", "com1:", "Com1:", "cOM1:", "CoM1:", "coM1:"};
    std::string body;
    std::string found;
    std::string ones;
    std::string twos;
    for (int i = 0; i < 40; ++i) {
        // Position 3 is the digit. Every fourth port, from i = 0, becomes a 2 and the others a 1:
        // i = 0 gives COM2:, i = 1 com1: and i = 4 CoM2:, which makes 10 twos spread among 30
        // ones.
        const std::string name = std::string(spellings[i % 6]).replace(3, 1, i % 4 ? "1" : "2");
        // Subkeys 100 to 139 have the same number of digits, so they sort alike as text and as
        // numbers.
        body += Instance(std::to_string(100 + i), name);
        found += name + "\t\n";
        (i % 4 ? ones : twos) += name + "\t\n";
    }
    const std::string file = File("many.reg", body);
    EXPECT_EQ(Scan({file}).out, found);
    // The sort has to gather the ones before the twos and leave both groups in the order they were
    // built.
    EXPECT_EQ(Scan({"--table", file}).out, ones + twos);
}

// Both files set the Name of subkey 2, and the one loaded last wins: COM9: in the first run, COM2:
// in the second. The driver key that COM1: points to is found whichever file brings it, as the
// scan follows the loading.
TEST_F(ScanCommandTest, FilesLoadInOrderIntoOneRegistry) {
    const std::string ports =
        File("ports.reg",
             Instance("1", "COM1:", "\"Key\"=\"Drivers\\\\Serial\"\r\n") + Instance("2", "COM2:"));
    const std::string drivers = File("drivers.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\Serial]\r\n"
                                                    "\"FriendlyName\"=\"Serial Cable\"\r\n\r\n" +
                                                        Instance("2", "COM9:"));
    EXPECT_EQ(Scan({ports, drivers}).out, "COM1:\tSerial Cable\nCOM9:\t\n");
    // Subkey 2 is loaded before subkey 1 here, yet COM1: still comes first.
    EXPECT_EQ(Scan({drivers, ports}).out, "COM1:\tSerial Cable\nCOM2:\t\n");
}

TEST_F(ScanCommandTest, EachRunStartsFromAnEmptyRegistry) {
    // This run must succeed, or the empty output below would say nothing about ports left over
    // from it.
    ASSERT_EQ(Scan({kSample}).status, 0);
    const ScanRun run = Scan({File("none.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(ScanCommandTest, TextsComeOutAsUtf8WithControlCharactersShown) {
    // REGEDIT4 files are 8-bit: 0xE9 is e with an acute accent.
    const std::string file =
        File("text.reg", Instance("1", "COM1:", "\"Key\"=\"D\"\r\n") +
                             "[HKEY_LOCAL_MACHINE\\D]\r\n\"FriendlyName\"=\"S\xE9rie\"\r\n\r\n" +
                             "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\2]\r\n"
                             "\"Name\"=hex(1):43,4f,4d,32,09,0a,78,1f,7f,7e,00\r\n");
    // The hex bytes spell COM2, tab, line feed, x, 1F, 7F and ~. The x after \x0A is thus a stored
    // letter, and ~ (7E), just below the delete character 7F, is printed as it is.
    EXPECT_EQ(Scan({file}).out, "COM1:\tS\xC3\xA9rie\nCOM2\\x09\\x0Ax\\x1F\\x7F~\t\n");
    // The C1 controls too (U+0085, a terminal's CSI U+009B, U+009F), but not U+00A0 after them,
    // in the port's line and in -v's lines of its details.
    const std::string c1 =
        RawFile("c1.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\3\xC2\x9B]\r\n"
                          "\"Name\"=\"COM3\xC2\x85\xC2\x9B[2J\xC2\x9F\xC2\xA0\"\r\n");
    // U+009B is C2 9B in UTF-8. The two bytes are shown as one character, \x9B, while U+00A0, the
    // first one past the C1 range, keeps its bytes C2 A0.
    EXPECT_EQ(Scan({c1}).out, "COM3\\x85\\x9B[2J\\x9F\xC2\xA0\t\n");
    const std::string verbose = Scan({"-v", c1}).out;
    // The control character sits in the subkey's name too, which the plain line does not print but
    // -v does.
    EXPECT_NE(verbose.find("3\\x9B\n"), std::string::npos) << verbose;
    EXPECT_EQ(verbose.find("\xC2\x9B"), std::string::npos) << verbose;
}

// C1 controls too, which a terminal would act on; a backslash and the letters beside them
// as stored.
TEST_F(ScanCommandTest, LinesShowEveryControlCharacterAndKeepBackslashes) {
    const std::string file =
        RawFile("c1.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\1]\r\n"
                          "\"Name\"=hex(1):43,00,4f,00,4d,00,85,00,9b,00,5c,00,a0,00,9f,00,ff,00,"
                          "00,00\r\n");
    // In a version 5.00 file hex(1) holds UTF-16 with the low byte first, so 85,00 is U+0085 and
    // ff,00 is U+00FF, printed as C3 BF. The stored backslash (5c) is not doubled, so it looks the
    // same as the one that starts an escape.
    EXPECT_EQ(Scan({file}).out, "COM\\x85\\x9B\\\xC2\xA0\\x9F\xC3\xBF\t\n");
}

TEST_F(ScanCommandTest, FileThatCannotBeLoadedEndsWithTheReadersMessageAndNoOutput) {
    const std::string good = File("good.reg", Instance("1", "COM1:"));
    // The section header has no closing bracket.
    const std::string bad = File("bad.reg", "[HKEY_LOCAL_MACHINE\\Drivers\r\n\"Name\"=\"x\"\r\n");
    const std::string missing = folder_.Path("absent.reg");
    for (const std::string& failing : {bad, missing}) {
        // The expected text comes from the reader itself, so this test holds the tool to passing
        // it on unchanged, not to its wording.
        const std::optional<engine::RegFileError> error = engine::LoadRegFile(failing);
        ASSERT_TRUE(error) << failing;
        // The good file goes first: its port is loadable, and still no line may come out once a
        // later file fails.
        const ScanRun run = Scan({good, failing});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, error->ToString() + "\n");
    }
}

TEST_F(ScanCommandTest, FileItCannotTakeIsNamedWithItsLineAndWhy) {
    std::string deep = "[HKEY_LOCAL_MACHINE";
    // 20000 levels are far past the limit of 512 that the message names.
    for (int level = 1; level <= 20000; ++level) {
        deep += "\\L" + std::to_string(level);
    }
    const std::string deepFile = File("deep.reg", deep + "]\r\n\"Name\"=\"COM1:\"\r\n");
    const std::string macFile = RawFile("mac.reg", "REGEDIT4\r\r" + Instance("1", "COM1:"));
    const std::string folder = folder_.Path();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {deepFile, deepFile + ":3: key path deeper than 512 levels\n"},
        {macFile,
         macFile +
             ":1: a carriage return (CR) without a line feed: lines must end with CRLF or LF\n"},
        {folder, folder + ": cannot read the file: Is a directory\n"},
    };
    for (const auto& [file, message] : cases) {
        const ScanRun run = Scan({kSample, file});
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
}

// What a pattern costs is its length times the name's: it holds at most 255 characters.
TEST_F(ScanCommandTest, PatternLongerThan255CharactersIsAUsageError) {
    // The 5 characters of COM1:, 249 stars and one accented letter make 255. That letter takes two
    // bytes, so the pattern is 256 bytes long and passes only if characters are counted.
    const std::string longest = "COM1:" + std::string(249, '*') + "\xC3\xA9";
    EXPECT_EQ(Scan({"--match=" + longest, kSample}).status, 0);
    // One more star makes 256 characters, the first length refused.
    const ScanRun run = Scan({"--match=" + longest + "*", kSample});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrino-scan: --match: a PATTERN holds at most 255 characters\n"
                       "Try 'tavrino-scan --help'.\n");
}

TEST_F(ScanCommandTest, UsageErrorsExitWithTwoAndSayWhy) {
    // Each case pairs the arguments with the middle of the message; the loop adds the program's
    // name before it and the hint at --help after it. --format stands last in its case so that no
    // argument is left to be its value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no registry file given, and standard input is a terminal"},
        {{"--table"}, "no registry file given, and standard input is a terminal"},
        {{"--sort", kSample}, "unknown option '--sort'"},
        {{"-t", kSample}, "unknown option '-t'"},
        // Short options go together, as GNU tools take them: -vx is -v and -x, which is none.
        {{"-vx", kSample}, "unknown option '-x' in '-vx'"},
        {{"--table=x", kSample}, "--table takes no value"},
        {{kSample, "--format"}, "--format needs lines, json, jsonl or csv"},
    };
    for (const auto& [arguments, why] : cases) {
        const ScanRun run = Scan(arguments);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavrino-scan: " + why + "\nTry 'tavrino-scan --help'.\n");
    }
}

// After "--" every argument is a file, one that starts with '-' too.
TEST_F(ScanCommandTest, DoubleDashEndsTheOptions) {
    // Here --table is a file name that does not exist in the working directory, so the run fails
    // in loading (1) and not in usage (2). In the second case the sample loads first and still
    // prints nothing.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--", "--table"}, {kSample, "--", "--table"}}) {
        const ScanRun run = Scan(arguments);
        EXPECT_EQ(run.status, 1) << testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "--table: cannot read the file: No such file or directory\n");
    }
    // With an ordinary file name the double dash changes nothing.
    EXPECT_EQ(Scan({"--", kSample}).out, Scan({kSample}).out);
}

// A lone "-" names a file (standard input, once the tool reads it), never an option.
TEST_F(ScanCommandTest, DashAloneIsNoOption) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-"}, {kSample, "-", "--table"}}) {
        const ScanRun run = Scan(arguments);
        // What reading standard input leads to is left open; the checks only rule out that the
        // dash was taken for an option or a usage error.
        EXPECT_NE(run.status, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(run.err.find("option"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("tavrino-scan --help"), std::string::npos) << run.err;
    }
}

TEST_F(ScanCommandTest, HelpSaysHowToUseItAndWhatTheExitStatusMeans) {
    const ScanRun run = Scan({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Looking for parts, not the whole text, lets the help be reworded around the facts a user
    // relies on.
    for (const char* part : {"Usage: tavrino-scan [OPTION]... FILE.reg...", "PORT<TAB>DESCRIPTION",
                             "UTF-8", "--table", "ignoring letter case", "0 after a scan",
                             "2 for a usage error", "1 when a file cannot be loaded"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST_F(ScanCommandTest, RealDeviceExportShowsFivePorts) {
    // The path is joined from adjacent literals, so TAVRINO_SOURCE_DIR has to be a string literal
    // itself.
    const std::string path = TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";
    const ScanRun run = Scan({"--table", path});
    EXPECT_EQ(run.status, 0) << run.err;
    // A port without a description keeps its tab, so a line splits into two fields either way.
    EXPECT_EQ(run.out, "COM1:\t\nCOM2:\t\nCOM3:\t\nCOM5:\t\nCOM7:\tSerial USB\n");
}

} // namespace
