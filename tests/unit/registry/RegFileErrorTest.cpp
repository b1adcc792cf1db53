/*
 * Checks what the .reg loader reports and what it leaves in the registry when a text or a file
 * cannot be loaded. Tables of faulty texts run through one parameterised test, which sets up a
 * key, passes the case to ExpectRefused and then looks whether the key kept its old value. A
 * second parameterised test builds huge texts in code to find the exact length at which a line is
 * refused. The remaining tests cover error formatting, undoing a load that fails halfway, and
 * paths that cannot be read. Messages are compared word for word, so rewording one in the loader
 * means changing it here too.
 */
#include "RegFileErrorCase.h"
#include "Utf16Text.h"
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "engine/Utf.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"
#include "support/TempFolder.h"
#include "support/TestSystem.h"

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// One fixture serves the three tables Faults, NotText and EmptyExport, so a case added to any of
// them gets the same checks.
class RegFileErrors : public StandInTest, public testing::WithParamInterface<ErrorCase> {};

// Shared by the three cases with a lone CR, so that they expect the same words in UTF-8 and in
// UTF-16, at the start of a file and in the middle of one.
const char kCrAlone[] =
    "a carriage return (CR) without a line feed: lines must end with CRLF or LF";

// "\L1\L2..." for a key path this many levels below its root.
std::string Levels(int count) {
    // The root is not counted: a count of 0 gives an empty string, and Levels(513) is the shortest
    // path that breaks the limit of 512. Levels(20000) is 128894 characters long, far below the
    // line limit of 4194304, so that case meets the depth limit and not the length limit.
    std::string path;
    for (int level = 1; level <= count; ++level) {
        path += "\\L" + std::to_string(level);
    }
    return path;
}

// Each file changes the registry before its fault: none of it may be applied.
const std::string kGoodStart = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\New]\n\"V\"=\"new\"\n"
                               "[-HKEY_LOCAL_MACHINE\\Existing]\n"; // lines 1 to 5

TEST_P(RegFileErrors, NamesFileAndLineAndLoadsNothing) {
    // Must come before the load: kGoodStart deletes this key, and only a key that was there can
    // show that the deletion was not applied.
    fake::SetString(HKEY_LOCAL_MACHINE, u"Existing", u"V", u"old");
    // A failed ASSERT in ExpectRefused returns from that helper alone, so the check of the old
    // value below still runs.
    ExpectRefused(GetParam(), "bad.reg");
    EXPECT_EQ(u"old", ReadString(HKEY_LOCAL_MACHINE, u"Existing", u"V"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RegFileErrors,
    testing::Values(
        ErrorCase{"WrongHeader", "REGEDIT5\n[HKEY_LOCAL_MACHINE\\New]\n", 1,
                  "not a registry file: the header is missing or unknown"},
        ErrorCase{"TextAfterTheHeader", "REGEDIT4 [HKEY_LOCAL_MACHINE\\New]\n", 1,
                  "not a registry file: the header is missing or unknown"},
        ErrorCase{"TextAfterTheUnicodeHeader",
                  "Windows Registry Editor Version 5.00;\r\n[HKEY_LOCAL_MACHINE\\New]\r\n", 1,
                  "not a registry file: the header is missing or unknown"},
        ErrorCase{"HeaderNotFirst", "\nREGEDIT4\n[HKEY_LOCAL_MACHINE\\New]\n", 2,
                  "a header after the first line"},
        ErrorCase{"Regedit4AsUtf16", std::string("\xFF\xFER\0E\0G\0E\0D\0I\0T\0\x34\0", 18), 1,
                  "not a registry file: the header is missing or unknown"},
        ErrorCase{"UnknownRoot", kGoodStart + "[HKEY_NOWHERE\\X]\n", 6,
                  "unknown root key \"HKEY_NOWHERE\""},
        ErrorCase{"EmptyKeyComponent", kGoodStart + "[HKEY_LOCAL_MACHINE\\A\\\\B]\n", 6,
                  "empty key name in the path"},
        ErrorCase{"BackslashAfterTheRoot", kGoodStart + "[HKEY_LOCAL_MACHINE\\\\A]\n", 6,
                  "empty key name in the path"},
        ErrorCase{"TrailingBackslash", kGoodStart + "[HKEY_LOCAL_MACHINE\\A\\]\n", 6,
                  "empty key name in the path"},
        ErrorCase{"UnclosedKey", kGoodStart + "[HKEY_LOCAL_MACHINE\\A\n", 6,
                  "key line without its closing ]"},
        ErrorCase{"DeleteRoot", kGoodStart + "[-HKEY_LOCAL_MACHINE]\n", 6,
                  "a root key cannot be deleted"},
        ErrorCase{"ValueBeforeKey", "REGEDIT4\n\n\"V\"=\"x\"\n", 3, "value before any key"},
        ErrorCase{"ValueUnderDeletedKey", kGoodStart + "\"V\"=\"x\"\n", 6,
                  "value under a deleted key"},
        ErrorCase{"NotAValue", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\nName=x\n", 7,
                  "not a key, a value or a comment"},
        ErrorCase{"NameWithoutQuote", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"Name=\"x\n", 7,
                  "malformed value name"},
        ErrorCase{"NoEquals", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"Name\" \"x\"\n", 7,
                  "malformed value name"},
        ErrorCase{"UnterminatedString", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=\"x\n", 7,
                  "string without its closing quote"},
        ErrorCase{"EscapedLastQuote", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=\"x\\\"\n", 7,
                  "string without its closing quote"},
        ErrorCase{"UnknownData", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=qword:1\n", 7,
                  "unknown kind of value data"},
        ErrorCase{"LongDword", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=dword:123456789\n", 7,
                  "dword value is not 1 to 8 hex digits"},
        ErrorCase{"BadDword", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=dword:12x\n", 7,
                  "dword value is not 1 to 8 hex digits"},
        ErrorCase{"BadHexType", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex(z):00\n", 7,
                  "hex value type is not 1 to 8 hex digits"},
        ErrorCase{"HexWithoutColon", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex(7)00\n", 7,
                  "hex value without its colon"},
        ErrorCase{"BadHexByte", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex:00,\\\n  0g\n", 8,
                  "hex data is not a list of bytes"},
        ErrorCase{"HexByteTooLong", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex:100\n", 7,
                  "hex data is not a list of bytes"},
        ErrorCase{"EmptyHexItem", kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex:01,,02\n", 7,
                  "hex data is not a list of bytes"},
        ErrorCase{"TruncatedContinuation",
                  kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=hex:00,\\\n  01,\\", 8,
                  "hex data continued past the end of the file"},
        ErrorCase{"LinesEndWithCarriageReturnAlone",
                  "REGEDIT4\r\r[HKEY_LOCAL_MACHINE\\New]\r\"V\"=\"new\"\r", 1, kCrAlone},
        ErrorCase{"Utf16LinesEndWithCarriageReturnAlone",
                  Utf16Le(u"Windows Registry Editor Version 5.00\r\r[HKEY_LOCAL_MACHINE\\New]\r"),
                  1, kCrAlone},
        ErrorCase{"CarriageReturnAloneInALine",
                  kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\r\n\"N\"=\"x\"\r\"M\"=\"y\"\r\n", 7,
                  kCrAlone},
        ErrorCase{"KeyDeeperThan512Levels",
                  kGoodStart + "[HKEY_LOCAL_MACHINE" + Levels(513) + "]\n", 6,
                  "key path deeper than 512 levels"},
        ErrorCase{"KeyThousandsOfLevelsDeep",
                  kGoodStart + "[HKEY_LOCAL_MACHINE" + Levels(20000) + "]\n\"V\"=\"x\"\n", 6,
                  "key path deeper than 512 levels"},
        ErrorCase{"LineLongerThanTheReaderHolds",
                  kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=\"" +
                      std::string(4 * 1024 * 1024, 'x') + "\"\n",
                  7, "line longer than 4194304 UTF-16 units"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

const std::string kVersion5Start =
    "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\New]\r\n\"V\"=\"new\"\r\n";

// Bytes no text holds: the file is no registry file, told of the whole file (line 0) with the
// line they are in, however well its first lines read.
INSTANTIATE_TEST_SUITE_P(
    NotText, RegFileErrors,
    testing::Values(
        ErrorCase{
            "ZeroByteInALaterLine",
            kGoodStart + "[HKEY_LOCAL_MACHINE\\A]\n\"N\"=\"a" + std::string(1, '\0') + "b\"\n", 0,
            "not a registry file: a zero byte in line 7 (binary data, or UTF-16 without "
            "its byte order mark)"},
        ErrorCase{"ZeroBytesAfterAUnicodeHeader", kVersion5Start + std::string(8, '\0'), 0,
                  "not a registry file: a zero byte in line 5 (binary data, or UTF-16 without "
                  "its byte order mark)"},
        ErrorCase{"BytesThatAreNotUtf8", kVersion5Start + "\"W\"=\"\xC3\x28\"\r\n", 0,
                  "not a registry file: bytes that are not UTF-8 in line 5"},
        ErrorCase{"OverlongUtf8Sequence", kVersion5Start + "\"W\"=\"\xC0\xAF\"\r\n", 0,
                  "not a registry file: bytes that are not UTF-8 in line 5"},
        ErrorCase{"OverlongThreeByteUtf8Sequence", kVersion5Start + "\"W\"=\"\xE0\x80\xAF\"\r\n", 0,
                  "not a registry file: bytes that are not UTF-8 in line 5"},
        ErrorCase{"BytesThatAreNotUtf8AfterItsByteOrderMark",
                  "\xEF\xBB\xBF[HKEY_LOCAL_MACHINE\\New]\r\n\"V\"=\"\xFF\"\r\n", 0,
                  "not a registry file: bytes that are not UTF-8 in line 2"},
        ErrorCase{"ZeroCharacterInUtf16",
                  Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\New]"
                          u"\r\n\"V\"=\"a" +
                          std::u16string(1, u'\0') + u"\"\r\n"),
                  0, "not a registry file: a zero character in line 4 (binary data)"},
        ErrorCase{"OddByteAtTheEndOfUtf16",
                  Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\New]"
                          u"\r\n\"V\"=\"new\"\r\n") +
                      "x",
                  0, "not a registry file: an odd byte at the end of UTF-16 text in line 5"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

// An export with nothing after its header was cut short, or failed to be written.
INSTANTIATE_TEST_SUITE_P(
    EmptyExport, RegFileErrors,
    testing::Values(ErrorCase{"Regedit4HeaderAlone", "REGEDIT4\r\n", 0,
                              "the export is empty: nothing after its header"},
                    ErrorCase{"HeaderWithoutALineEnd", "REGEDIT4", 0,
                              "the export is empty: nothing after its header"},
                    ErrorCase{"HeaderBlanksAndComments", "REGEDIT4\r\n\r\n; nothing\r\n  \r\n", 0,
                              "the export is empty: nothing after its header"},
                    ErrorCase{"Utf16HeaderAlone",
                              Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n"), 0,
                              "the export is empty: nothing after its header"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

// Selects both the header and the way WithLineOf turns its UTF-16 text into bytes.
enum class LineEncoding { kWindows1252, kUtf8, kUtf16 };

struct LineLimitCase {
    const char* what;
    LineEncoding encoding;
    // Plain ASCII, as WithLineOf widens it one char at a time.
    const char* lineEnd;
    std::u16string fill; // the value's text is this, over and over
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const LineLimitCase& c, std::ostream* out) {
    *out << c.what;
}

// Builds a file of three lines, header, key and value, in which only the value line is long. The
// text is put together once in UTF-16, so its length is known in units before it is encoded.
class RegFileLineLimit : public StandInTest, public testing::WithParamInterface<LineLimitCase> {
protected:
    // A file whose value line holds exactly this many UTF-16 units before its line end.
    std::string WithLineOf(std::size_t units) const {
        const LineLimitCase& param = GetParam();
        const std::u16string end(param.lineEnd, param.lineEnd + std::strlen(param.lineEnd));
        std::u16string value;
        // The 6 units are those around the value: "N"=" takes five and the closing quote one. For
        // 4194304 units the value gets 4194298, which is 2097149 copies of a two-unit fill. The
        // length is exact only if the fill's size divides units - 6; a fill of three units would
        // overshoot by two. Units must be at least 6, or the unsigned subtraction wraps round.
        while (value.size() < units - 6) {
            value += param.fill;
        }
        // The header has to match the encoding: REGEDIT4 announces text in the ANSI code page,
        // while version 5.00 goes with the UTF-8 and UTF-16 cases.
        const std::u16string header = param.encoding == LineEncoding::kWindows1252
                                          ? u"REGEDIT4"
                                          : u"Windows Registry Editor Version 5.00";
        const std::u16string text =
            header + end + u"[HKEY_LOCAL_MACHINE\\New]" + end + u"\"N\"=\"" + value + u"\"" + end;
        if (param.encoding == LineEncoding::kUtf16) {
            return Utf16Le(text);
        }
        if (param.encoding == LineEncoding::kUtf8) {
            return engine::ToUtf8(text);
        }
        std::string bytes;
        for (const char16_t unit : text) {
            // Keeps the low byte of each unit, which is right for ASCII and for U+00A0 to U+00FF,
            // where Windows-1252 has the same numbers: U+00E9 becomes E9. A fill such as U+20AC
            // would need a real conversion, as its byte there is 80 and not AC.
            bytes += static_cast<char>(unit);
        }
        return bytes;
    }
};

// The limit counts the UTF-16 units the line holds, as the message says: a character beyond
// U+FFFF takes two, whatever encodes it, and whatever ends the line.
TEST_P(RegFileLineLimit, LineOfExactlyTheLimitLoadsOneMoreIsRefused) {
    const std::size_t limit = 4 * 1024 * 1024;
    const std::optional<engine::RegFileError> loaded =
        engine::LoadRegText(WithLineOf(limit), "a.reg");
    // The streamed part is evaluated only when the check fails, that is when there is an error, so
    // the empty optional is not dereferenced.
    EXPECT_FALSE(loaded) << loaded->ToString();
    EXPECT_NE(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"New"));
    // One more fill is the smallest step that keeps characters whole: 4194305 units for a one-unit
    // fill, 4194306 for a surrogate pair.
    const std::optional<engine::RegFileError> refused =
        engine::LoadRegText(WithLineOf(limit + GetParam().fill.size()), "b.reg");
    ASSERT_TRUE(refused);
    EXPECT_EQ("b.reg:3: line longer than 4194304 UTF-16 units", refused->ToString());
}

// The multi-byte cases tell units from bytes and from characters. At the limit, the line of U+20AC
// is 12582900 bytes long in UTF-8 and must still load, while the line of U+1F600 holds only
// 2097149 characters in its value and is already full.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, RegFileLineLimit,
    testing::Values(
        LineLimitCase{"Utf8Lf", LineEncoding::kUtf8, "\n", u"x"},
        LineLimitCase{"Utf8CrLf", LineEncoding::kUtf8, "\r\n", u"x"},
        LineLimitCase{"Utf16Lf", LineEncoding::kUtf16, "\n", u"x"},
        LineLimitCase{"Utf16CrLf", LineEncoding::kUtf16, "\r\n", u"x"},
        LineLimitCase{"Windows1252CrLf", LineEncoding::kWindows1252, "\r\n", u"\u00E9"},
        LineLimitCase{"Utf8ThreeByteCharacters", LineEncoding::kUtf8, "\r\n", u"\u20AC"},
        LineLimitCase{"Utf8FourByteCharacters", LineEncoding::kUtf8, "\r\n", u"\U0001F600"},
        LineLimitCase{"Utf16TwoUnitCharacters", LineEncoding::kUtf16, "\r\n", u"\U0001F600"}),
    [](const testing::TestParamInfo<LineLimitCase>& info) { return std::string(info.param.what); });

TEST(RegFileError, PrintsFileColonLineColonMessage) {
    EXPECT_EQ("dev.reg:12: value before any key",
              (engine::RegFileError{"dev.reg", 12, "value before any key"}).ToString());
    EXPECT_EQ(
        "dev.reg: cannot read the file: Is a directory",
        (engine::RegFileError{"dev.reg", 0, "cannot read the file: Is a directory"}).ToString());
}

// Adds nothing to StandInTest; it gives the two tests below a suite name of their own.
class RegFileLoading : public StandInTest {};

// Read once, the file's keys and values are made before its fault is found: they go again.
TEST_F(RegFileLoading, FaultOfAFileLoadedIntoAnEmptyRegistryLeavesItEmpty) {
    // Each of the four roots gets something before the fault: a value directly under
    // HKEY_CURRENT_USER, keys under two others, and HKEY_LOCAL_MACHINE through the included
    // part.reg. The fault comes after the include, so its line, 6, also shows that counting goes
    // on in top.reg where it left off.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.reg", "[HKEY_CURRENT_USER]\r\n\"Root\"=\"x\"\r\n[HKEY_CLASSES_ROOT\\A\\B]\r\n"
                    "[HKEY_USERS\\U]\r\n#include \"part.reg\"\r\n\"V\"=dword:1x\r\n"},
        {"part.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n\"Name\"=\"COM1:\"\r\n"}};
    const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files);
    ASSERT_TRUE(error);
    EXPECT_EQ("top.reg:6: dword value is not 1 to 8 hex digits", error->ToString());
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
        EXPECT_EQ(std::vector<std::u16string>{}, SubkeyNames(root));
    }
    // A value on the root itself does not show among the subkey names, so it needs its own check.
    EXPECT_EQ(std::nullopt, ReadValue(HKEY_CURRENT_USER, u"Root"));
    // A load after the failed one must work as usual, and K as the only subkey shows that nothing
    // of part.reg comes back with it.
    ASSERT_FALSE(engine::LoadRegText("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\K]\r\n", "next.reg"));
    EXPECT_EQ(std::vector<std::u16string>{u"K"}, SubkeyNames(HKEY_LOCAL_MACHINE));
}

TEST_F(RegFileLoading, FileWithAFaultNamesItsPathAndLoadsNothing) {
    // The error is expected to give the path just as it was passed in, so the same string serves
    // for both.
    const std::string path =
        TAVRINO_SOURCE_DIR "/tests/unit/registry/fixtures/unterminated-string.reg";
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(path + ":7: string without its closing quote", error->ToString());
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers"));
}

// The field what is at once the test's name, the file's name in the temporary folder and the kind
// that Make acts on; reason is the end of the expected message.
struct UnreadableCase {
    const char* what;
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.what;
}

// Each case makes its own kind of path that is no readable file.
class UnreadableFile : public StandInTest, public testing::WithParamInterface<UnreadableCase> {
protected:
    // "Missing" matches no branch, so nothing is created and the path returned leads nowhere.
    std::string Make(const std::string& kind) {
        const std::filesystem::path path = folder_.Path(kind);
        if (kind == "Directory") {
            std::filesystem::create_directory(path);
        } else if (kind == "Pipe") {
            // EXPECT and not ASSERT, because a fatal check cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(test_system::MakeNamedPipe(path.string()));
        } else if (kind == "NoPermission") {
            // The stream is a temporary, closed at the end of this statement, so the text is
            // written before the permissions are taken away.
            std::ofstream(path) << "REGEDIT4\n";
            std::filesystem::permissions(path, std::filesystem::perms::none);
        }
        return path.string();
    }
    // A member and not a local of Make, so that it lives on while the test loads the path.
    TempFolder folder_;
};

TEST_P(UnreadableFile, SaysWhyAndLoadsNothing) {
    // Some processes may read a file whatever its permissions say, and then there is no error to
    // expect. Both skips come before Make, so nothing is created for a case that cannot run here.
    if (std::string(GetParam().what) == "NoPermission" && !test_system::PermissionsStopReading()) {
        GTEST_SKIP() << "permissions do not stop this process from reading a file";
    }
    if (std::string(GetParam().what) == "Pipe" && !test_system::HasNamedPipes()) {
        GTEST_SKIP() << "the file system has no named pipes";
    }
    const std::string path = Make(GetParam().what);
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(path + ": cannot read the file: " + GetParam().reason, error->ToString());
}

// Three reasons are the system's own texts for its error codes; the one for the pipe is not.
// Nobody writes to that pipe, so a loader that simply opened it for reading could wait forever
// instead of returning an error.
INSTANTIATE_TEST_SUITE_P(Reasons, UnreadableFile,
                         testing::Values(UnreadableCase{"Missing", "No such file or directory"},
                                         UnreadableCase{"Directory", "Is a directory"},
                                         UnreadableCase{"Pipe", "it is a pipe, not a regular file"},
                                         UnreadableCase{"NoPermission", "Permission denied"}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name once per table, which is why the cases are named in one
                             // word.
                             return std::string(info.param.what);
                         });

} // namespace
