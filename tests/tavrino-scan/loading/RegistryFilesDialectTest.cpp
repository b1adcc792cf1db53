// tavrino-scan on the device build tools' files: --define decides their IF blocks, their
// includes are read, and one it cannot open is told on standard error.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanCommand.h"
#include "ScanRun.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the scan on small registry files written for each test and compares status, standard output
// and standard error. Port builds one section with a Name value, and kPlatform strings four of
// them together, three inside IF blocks. The parameterised cases pass that text with different
// defines and expect one output line for each block that loads. The other tests append include
// lines to the same text, or give a built image, bad defines or --help. Status 0 goes with a run
// that may still warn, 1 with a fault in a file and 2 with a usage error.
std::string Port(const std::string& subkey, const std::string& name) {
    return "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\" + subkey + "]\r\n    \"Name\"=\"" + name +
           "\"\r\n";
}

// COM1: stands outside the blocks, so it loads whatever is defined. The text is fifteen lines
// long: one remark, two lines for each of the four ports and six IF or ENDIF lines. Tests that
// append includes count on that, so a line added here moves the line number they expect.
const std::string kPlatform = "; the platform's ports\r\n" + Port("01", "COM1:") +
                              "IF BSP_IRDA\r\n" + Port("02", "COM3:") +
                              "ENDIF BSP_IRDA\r\n"
                              "IF LOCALE = 0411\r\n" +
                              Port("03", "COM4:") +
                              "ENDIF\r\n"
                              "IF MODEL = MODEL\r\n" +
                              Port("04", "COM6:") + "ENDIF\r\n";

// GoogleTest builds a new fixture for each test and each parameter, so every case writes its files
// through a folder_ of its own.
class ScanDialect : public StandInTest {
protected:
    TempFolder folder_;
};

// The options go before the file's path. The expected text has a line per port: the name, a tab
// and the description, which is empty here because these sections hold nothing but a Name.
struct DefineCase {
    std::vector<std::string> options;
    const char* out;
};

class ScanDefine : public ScanDialect, public testing::WithParamInterface<DefineCase> {};

TEST_P(ScanDefine, DefinesDecideWhichBlocksLoad) {
    // A copy, since GetParam gives a const reference and the path has to be appended.
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(folder_.Write("platform.reg", kPlatform));
    const ScanRun run = Scan(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
}

// IF NAME asks only whether the name is defined, so BSP_IRDA=0 still loads COM3:. A later define
// of the same name replaces the earlier one: LOCALE=0411 and then 0409 leaves 0409, and COM4:
// stays out. In IF MODEL = MODEL only the left side is a define. The right side is plain text, so
// an undefined or empty MODEL does not match it, and the value model does, as letter case does not
// count.
INSTANTIATE_TEST_SUITE_P(
    Options, ScanDefine,
    testing::Values(DefineCase{{}, "COM1:\t\n"},
                    DefineCase{{"--define", "BSP_IRDA"}, "COM1:\t\nCOM3:\t\n"},
                    DefineCase{{"--define=BSP_IRDA"}, "COM1:\t\nCOM3:\t\n"},
                    DefineCase{{"-D", "bsp_irda"}, "COM1:\t\nCOM3:\t\n"},
                    DefineCase{{"-DBSP_IRDA=0"}, "COM1:\t\nCOM3:\t\n"},
                    DefineCase{{"--define", "LOCALE=0411"}, "COM1:\t\nCOM4:\t\n"},
                    DefineCase{{"--define=LOCALE=0411", "-D", "BSP_IRDA"},
                               "COM1:\t\nCOM3:\t\nCOM4:\t\n"},
                    DefineCase{{"-D", "LOCALE=0411", "-D", "LOCALE=0409"}, "COM1:\t\n"},
                    // A NAME alone is defined empty.
                    DefineCase{{"-D", "MODEL"}, "COM1:\t\n"},
                    DefineCase{{"--define=MODEL=model"}, "COM1:\t\nCOM6:\t\n"}));

TEST_F(ScanDialect, DefinesMayFollowTheFiles) {
    const ScanRun run = Scan({folder_.Write("platform.reg", kPlatform), "-D", "BSP_IRDA"});
    EXPECT_EQ(run.out, "COM1:\t\nCOM3:\t\n");
}

TEST_F(ScanDialect, IncludeThatCannotBeOpenedIsAWarningAndThePortsStillShow) {
    folder_.Write("files/serial.reg", Port("05", "COM5:"));
    const std::string top =
        folder_.Write("top.reg", kPlatform + "#include \"$(_FLATRELEASEDIR)\\serial.reg\"\r\n"
                                             "#include \"$(_FLATRELEASEDIR)\\usb.reg\"\r\n");
    const ScanRun run = Scan({"--define", "_FLATRELEASEDIR=" + folder_.Path("files"), top});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COM1:\t\nCOM5:\t\n");
    EXPECT_EQ(run.err, top + ":17: warning: cannot include \"" +
                           folder_.Path(test_system::IncludedSpelling("files\\usb.reg")) +
                           "\": No such file or directory\n");
}

TEST_F(ScanDialect, FaultInAnIncludedFileIsNamedAndNothingShows) {
    const std::string part = folder_.Write("part.reg", Port("05", "COM5:") + "IF BSP_IRDA\r\n");
    const std::string top = folder_.Write("top.reg", kPlatform + "#include \"part.reg\"\r\n");
    const ScanRun run = Scan({top});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, part + ":3: IF without an ENDIF before the end of the file\n");
}

// The merged registry of a built image has a header and the device tools' value types.
TEST_F(ScanDialect, ImageRegistryWithListAndResourceValuesScans) {
    // Port ends without a blank line, so the Key value that follows still belongs to the section
    // Active\01. The multi_sz value runs over two lines after its comma. The mui_sz text comes out
    // as the port's description just as it is written, with no resource looked up.
    const std::string image = folder_.Write(
        "image.reg", "REGEDIT4\r\n\r\n" + Port("01", "COM1:") +
                         "\"Key\"=\"Drivers\\\\BuiltIn\\\\Serial\"\r\n"
                         "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n"
                         "\"IClass\"=multi_sz:\"{CC5195AC-BA49-48a0-BE17-DF6D1B0173DD}\",\r\n"
                         "          \"{A32942B7-920C-486b-B0E6-92A702A99B35}\"\r\n"
                         "\"FriendlyName\"=mui_sz:\"serial.dll,#101\"\r\n");
    const ScanRun run = Scan({image});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "COM1:\tserial.dll,#101\n");
}

TEST_F(ScanDialect, DefineWithoutANameIsAUsageError) {
    const std::string file = folder_.Write("platform.reg", kPlatform);
    // A name is missing when the option ends the line, when the value is empty and when it begins
    // with "=". A next word that is itself an option, as --table, is not taken as the value. The
    // first element spells out its type because the type of the whole list is deduced from it.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{file, "--define"},
                                                      {file, "-D"},
                                                      {"--define", "=1", file},
                                                      {"--define=", file},
                                                      {"-D=x", file},
                                                      {"--define", "--table", file}}) {
        const ScanRun run = Scan(arguments);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--define needs NAME or NAME=VALUE"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("tavrino-scan --help"), std::string::npos) << run.err;
    }
}

// The dialect's rules are the manual's (its test holds them); the help names --define.
TEST_F(ScanDialect, HelpTellsOfTheDefinesOfTheDeviceToolsFiles) {
    const ScanRun run = Scan({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"-D, --define=NAME[=VALUE]", "IF lines", "$(NAME) in #include",
                             "files without a header"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

} // namespace
