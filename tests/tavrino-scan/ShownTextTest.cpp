// What a reader sees of the texts a registry holds: no control character (C0, DEL, C1) and no
// unseen formatting character (bidi controls, zero-width characters, line separators) reaches
// a terminal to act there or to make a text read as another, in the ports' lines, in messages
// that quote a file, and in JSON and CSV on a terminal; JSON and CSV for programs keep the data
// exact, and --match sees a name as stored.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanCommand.h"
#include "ScanRun.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// A UTF-8 file: the port "COM<U+202E>:1", described with an OSC title, a line separator and a
// zero-width space.
const std::string kPorts = "Windows Registry Editor Version 5.00\r\n\r\n"
                           "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                           "\"Name\"=\"COM\xE2\x80\xAE:1\"\r\n\"Key\"=\"Drivers\\\\D\"\r\n\r\n"
                           "[HKEY_LOCAL_MACHINE\\Drivers\\D]\r\n"
                           "\"FriendlyName\"=\"\x1B]0;t\x07 A\xE2\x80\xA8"
                           "COM2:\xE2\x80\x8B\"\r\n";

class ShownText : public StandInTest {
protected:
    std::string Ports() { return folder_.Write("ports.reg", "\xEF\xBB\xBF" + kPorts); }

    TempFolder folder_;
};

ScanRun ScanFor(scan::Reader reader, const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = scan::RunScanCommand(arguments, out, err, kAtTerminal, reader);
    return {status, out.str(), err.str()};
}

// Bytes that act on a terminal or hide: none may reach it.
const char* const kActing[] = {"\x1B", "\x07", "\xE2\x80\xAE", "\xE2\x80\xA8", "\xE2\x80\x8B"};

void ExpectNothingActs(const std::string& shown) {
    for (const char* acting : kActing) {
        EXPECT_EQ(shown.find(acting), std::string::npos) << shown;
    }
}

TEST_F(ShownText, LinesTableAndVerboseEscapeWhatWouldActOrHide) {
    const std::string file = Ports();
    const std::string line = "COM\\u202E:1\t\\x1B]0;t\\x07 A\\u2028COM2:\\u200B\n";
    EXPECT_EQ(Scan({file}).out, line);
    EXPECT_EQ(Scan({"--table", file}).out, line);
    const ScanRun verbose = Scan({"-v", file});
    EXPECT_EQ(verbose.out.substr(0, line.size()), line);
    ExpectNothingActs(verbose.out);
}

// The name as stored: it is not COM1:, and the pattern that spells it finds it.
TEST_F(ShownText, MatchSeesTheNameAsStored) {
    const std::string file = Ports();
    EXPECT_EQ(Scan({"--match=COM1:", file}).out, "");
    EXPECT_EQ(Scan({"--match=COM\xE2\x80\xAE:1", file}).out.substr(0, 12), "COM\\u202E:1\t");
}

struct FormatCase {
    const char* name;
    const char* format;
    scan::Reader reader;
    const char* holds; // what the output holds of the port's name
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class ShownFormats : public ShownText, public testing::WithParamInterface<FormatCase> {};

TEST_P(ShownFormats, KeepTheDataForProgramsAndEscapeForTerminals) {
    const ScanRun run = ScanFor(GetParam().reader, {GetParam().format, Ports()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(GetParam().holds), std::string::npos) << run.out;
    if (GetParam().reader == scan::Reader::kTerminal) {
        ExpectNothingActs(run.out);
    } else {
        EXPECT_NE(run.out.find(" A\xE2\x80\xA8"
                               "COM2:\xE2\x80\x8B"),
                  std::string::npos)
            << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ShownFormats,
    testing::Values(
        FormatCase{"JsonForAProgram", "--format=json", scan::Reader::kProgram,
                   "\"COM\xE2\x80\xAE:1\""},
        FormatCase{"JsonLinesForAProgram", "--format=jsonl", scan::Reader::kProgram,
                   "\"COM\xE2\x80\xAE:1\""},
        FormatCase{"CsvForAProgram", "--format=csv", scan::Reader::kProgram,
                   "\r\nCOM\xE2\x80\xAE:1,"},
        FormatCase{
            "JsonOnATerminal", "--format=json", scan::Reader::kTerminal,
            "\"COM\\u202e:1\", \"description\": \"\\u001b]0;t\\u0007 A\\u2028COM2:\\u200b\""},
        FormatCase{"JsonLinesOnATerminal", "--format=jsonl", scan::Reader::kTerminal,
                   "\"COM\\u202e:1\""},
        FormatCase{"CsvOnATerminal", "--format=csv", scan::Reader::kTerminal,
                   "\r\nCOM\\u202E:1,\\x1B]0;t\\x07 A\\u2028COM2:\\u200B,"},
        FormatCase{"LinesOnATerminal", "--table", scan::Reader::kTerminal, "COM\\u202E:1\t"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

struct MessageCase {
    const char* name;
    const char* file; // UTF-8, headerless unless it says otherwise
    std::vector<std::string> options;
    const char* shows; // in standard error
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class QuotedInMessages : public ShownText, public testing::WithParamInterface<MessageCase> {};

// A message quotes what a file holds as the lines show it.
TEST_P(QuotedInMessages, AsTheLinesShowIt) {
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(folder_.Write("given.reg", "\xEF\xBB\xBF" + std::string(GetParam().file)));
    const ScanRun run = Scan(arguments);
    EXPECT_NE(run.err.find(GetParam().shows), std::string::npos) << run.err;
    ExpectNothingActs(run.err);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuotedInMessages,
    testing::Values(MessageCase{"UnknownRootKey",
                                "REGEDIT4\r\n\r\n[HKEY_\x1B]0;t\x07\\K]\r\n",
                                {},
                                "unknown root key \"HKEY_\\x1B]0;t\\x07\""},
                    MessageCase{"IncludePath",
                                "#include \"\x1B[2J\xE2\x80\xAE.reg\"\r\n",
                                {},
                                "/\\x1B[2J\\u202E.reg\": "},
                    MessageCase{"BootKeyNameAndPrefix",
                                "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\S\xE2\x80\xAE\x1B[2J]\r\n"
                                "\"Dll\"=\"s.dll\"\r\n\"Prefix\"=\"C\x1B]8;;\"\r\n",
                                {"--boot", "-v"},
                                "S\\u202E\\x1B[2J"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
