// tavrino-scan --export: the registry the files built, written so that the tool reads it back
// to the same keys and values and lists the same ports.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "FileBytes.h"
#include "ScanRun.h"
#include "engine/RegFile.h"
#include "engine/RegistryWalk.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = std::string(TAVRINO_SOURCE_DIR) + "/tests/fixtures";
const std::string kAllTypes = kFixtures + "/all-value-types.reg";
const std::string kDeviceRegistry = TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";

// Every key and value as text: path, then name, type and bytes in hex, one per line.
class RegistryDump : public engine::RegistryVisitor {
public:
    void Key(std::u16string_view path, std::size_t, std::size_t) override {
        text_ += '[' + Narrow(path) + "]\n";
    }
    void Value(const engine::WalkedValue& value) override {
        text_ += Narrow(value.name) + '=' + std::to_string(value.type) + ':';
        for (DWORD i = 0; i < value.size; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
            text_ += byte;
        }
        text_ += '\n';
    }
    const std::string& text() const { return text_; }

private:
    // Units as numbers above ASCII, so that any name compares exactly.
    static std::string Narrow(std::u16string_view text) {
        std::string narrow;
        for (char16_t unit : text) {
            narrow += unit < 0x80 ? std::string(1, static_cast<char>(unit))
                                  : "\\u" + std::to_string(unit);
        }
        return narrow;
    }

    std::string text_;
};

std::string DumpRegistry() {
    RegistryDump dump;
    engine::WalkRegistry(dump);
    return dump.text();
}

class ScanExport : public StandInTest {
protected:
    // Runs the scan with --export, then the scan on the export alone: both list the same ports
    // from the same registry.
    void ExpectRoundTrip(std::vector<std::string> arguments) {
        const std::string exported = folder_.Path("export.reg");
        arguments.insert(arguments.begin(), "--export=" + exported);
        const ScanRun built = Scan(arguments);
        ASSERT_EQ(built.status, 0) << built.err;
        const std::string registry = DumpRegistry();
        const ScanRun reread = Scan({exported});
        EXPECT_EQ(reread.status, 0) << reread.err;
        EXPECT_EQ(reread.out, built.out);
        EXPECT_EQ(DumpRegistry(), registry);
        EXPECT_EQ(ReadBytes(exported).substr(0, 2), "\xFF\xFE");
    }

    TempFolder folder_;
};

struct RoundTripCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class ScanExportRoundTrip : public ScanExport, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(ScanExportRoundTrip, TheExportReadsBackToTheSameRegistryAndPorts) {
    ExpectRoundTrip(GetParam().arguments);
}

const std::string kImage = kFixtures + "/device-image";

INSTANTIATE_TEST_SUITE_P(
    Files, ScanExportRoundTrip,
    testing::Values(
        RoundTripCase{"AllValueTypes", {kAllTypes}},
        RoundTripCase{"SampleDevice", {kFixtures + "/sample-device.reg"}},
        // What IF left out stays out, the includes are in, and so are the Active keys of the boot.
        RoundTripCase{"DeviceImageBooted",
                      {"--boot", "--define", "BOARD_ROOT=" + kImage, "-D", "BSP_SERIAL2", "-D",
                       "BSP_IRDA=sir", kImage + "/platform.reg"}},
        RoundTripCase{"TwoFilesInOrder",
                      {kFixtures + "/sample-device.reg", kFixtures + "/no-active-drivers.reg"}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(ScanExport, TheRealDeviceExportReadsBackToTheSameRegistryAndPorts) {
    ExpectRoundTrip({kDeviceRegistry});
    ExpectRoundTrip({"--boot", kDeviceRegistry, kFixtures + "/no-active-drivers.reg"});
}

// The very file that the end-to-end case has Wine's reg import read.
TEST_F(ScanExport, WritesTheExportThatWineImports) {
    const std::string exported = folder_.Path("types.reg");
    ASSERT_EQ(Scan({"--export=" + exported, kAllTypes}).status, 0);
    EXPECT_EQ(ReadBytes(exported), ReadBytes(std::string(TAVRINO_SOURCE_DIR) +
                                             "/tests/e2e/fixtures/all-value-types-export.reg"));
}

// A key as deep as the reader takes, holding a text too long for a string line: its value
// lines stay within 80 characters, and it reads back whole.
TEST_F(ScanExport, DeepKeysAndLongValuesReadBack) {
    std::string path = "HKEY_LOCAL_MACHINE";
    for (int level = 0; level < 512; ++level) {
        path += "\\k";
    }
    const std::string text(1 << 19, 'x');
    ExpectRoundTrip({folder_.Write("deep.reg", "REGEDIT4\r\n\r\n[" + path + "]\r\n\"long\"=\"" +
                                                   text + "\"\r\n")});
    const std::string exported = ReadBytes(folder_.Path("export.reg"));
    const std::string lineEnd("\r\0\n\0", 4);
    std::size_t valueLines = 0;
    for (std::size_t begin = 2, end; begin < exported.size(); begin = end + lineEnd.size()) {
        end = exported.find(lineEnd, begin);
        ASSERT_NE(end, std::string::npos) << "no CRLF at the end";
        if (end > begin && exported[begin] != '[') {
            ++valueLines;
            ASSERT_LE((end - begin) / 2, 80u) << "line " << valueLines << " of the value";
        }
    }
    EXPECT_GT(valueLines, text.size() * 2 * 3 / 80);
}

// What the reader takes, the export writes so that the reader takes it again: a name that
// fills a REGEDIT4 line of 2.2 million characters, a line of exactly the limit that a dword's
// eight digits would make longer, a registry of no key but a root, or of nothing at all.
TEST_F(ScanExport, EveryRegistryTheToolLoadsReadsBack) {
    const std::string key = "[HKEY_LOCAL_MACHINE\\K]\r\n";
    const std::string filling(engine::kMostLineUnits - std::strlen("\"\"=dword:1"), 'd');
    const std::vector<std::pair<std::string, std::string>> files = {
        {"long-name.reg", "REGEDIT4\r\n" + key + "\"" + std::string(2200000, 'n') + "\"=\"x\"\r\n"},
        {"dword-line.reg",
         "Windows Registry Editor Version 5.00\r\n" + key + "\"" + filling + "\"=dword:1\r\n"},
        {"one-root.reg", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER]\r\n"},
        {"comments-only.reg", "; a placeholder of the device's build\r\n"}};
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        ExpectRoundTrip({folder_.Write(name, text)});
    }
}

// A REG_SZ of a plain text with its null, of up to 1 MiB, is a string line; one of an odd
// number of bytes, or a longer one, is its bytes.
TEST_F(ScanExport, StringsUpTo1MiBAreStringLinesAndOddOnesTheirBytes) {
    const std::size_t longest = (1 << 20) / 2 - 1; // units, and a null
    const std::string text =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n"
        "\"odd\"=hex(1):61,00,00,00,62\r\n"
        "\"longest\"=\"" +
        std::string(longest, 'x') + "\"\r\n\"longer\"=\"" + std::string(longest + 1, 'x') +
        "\"\r\n";
    ExpectRoundTrip({folder_.Write("strings.reg", text)});
    const std::string bytes = ReadBytes(folder_.Path("export.reg"));
    std::string exported; // its ASCII, a byte of each unit
    for (std::size_t i = 2; i < bytes.size(); i += 2) {
        exported += bytes[i];
    }
    EXPECT_NE(exported.find("\r\n\"odd\"=hex(1):61,00,00,00,62\r\n"), std::string::npos);
    EXPECT_NE(exported.find("\r\n\"longest\"=\"" + std::string(longest, 'x') + "\"\r\n"),
              std::string::npos);
    EXPECT_NE(exported.find("\r\n\"longer\"=hex(1):78,00,78,00,"), std::string::npos);
}

TEST_F(ScanExport, AFileThatCannotBeWrittenFailsTheRun) {
    const std::string exported = folder_.Path("no-such-folder/export.reg");
    const ScanRun run = Scan({"--export=" + exported, kAllTypes});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tavrino-scan: --export: cannot write " + exported + ": No such file or directory\n");
}

TEST_F(ScanExport, NeedsAFileName) {
    const ScanRun run = Scan({"--export=", kAllTypes});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrino-scan: --export needs a FILE\nTry 'tavrino-scan --help'.\n");
}

TEST_F(ScanExport, TheFileMayBeTheNextArgumentAndTheExportFollowsIgnoreActive) {
    const std::string exported = folder_.Path("left-out.reg");
    const ScanRun run = Scan({"--ignore-active", "--export", exported, kAllTypes});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Scan({exported}).out, "");
    EXPECT_EQ(Scan({kAllTypes}).out, "COM1:\tSerial Cable on COM1:\n");
}

} // namespace
