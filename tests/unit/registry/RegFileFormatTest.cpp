/*
 * Feeds registry file text to the engine's loader and checks what then stands in the fake
 * registry: the decoding of each encoding, strings, typed data, key creation and deletion, and the
 * limits of size and depth. Texts are built from one of two headers plus key and value lines,
 * loaded through the fixture's Load, and read back by key path and value name. Load fails the test
 * on an error, so tests that expect one call engine::LoadRegText themselves and compare the whole
 * message. Parameterized suites share the fixture and bring a struct of input and expected result.
 * The tests count on starting from an empty registry.
 */
#include "Utf16Text.h"
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "engine/Utf.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

// The header decides how the bytes after it are read. REGEDIT4 without a byte order mark means
// Windows-1252, and its hex string types hold 8-bit text; version 5.00 in 8-bit form means UTF-8,
// and its hex string types already hold UTF-16 bytes. A case moved from one header to the other
// needs other expected values.
const std::string kHeader4 = "REGEDIT4\r\n\r\n";
const std::string kHeader5 = "Windows Registry Editor Version 5.00\r\n\r\n";

// Base of the parameterized suites too, each of which adds WithParamInterface for its own struct.
class RegFileFormat : public StandInTest {
protected:
    // Loads the text and fails the test on an error.
    void Load(const std::string& bytes) {
        // A fatal assertion leaves only the function it stands in, so after a failed load the
        // calling test still runs its own checks and may report more failures. The first one tells
        // the cause.
        std::optional<engine::RegFileError> error = engine::LoadRegText(bytes, "test.reg");
        ASSERT_FALSE(error) << error->ToString();
    }
    // The result is std::nullopt when there is no such value, which the deletion tests compare
    // against. Otherwise it holds both type and bytes.
    std::optional<ValueRead> Value(const WCHAR* path, const WCHAR* name) {
        return ReadValue(HKEY_LOCAL_MACHINE, path, name);
    }
};

// The name generator turns `what` into part of the test's name, so it has to be unique in the
// suite and made of letters and digits only.
struct EncodingCase {
    const char* what;
    std::string bytes;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stand in the same namespace as the
// struct. Without it a failure would show a dump of the struct in place of its short name.
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileEncoding : public RegFileFormat, public testing::WithParamInterface<EncodingCase> {};

// Each encoding says the same: the euro sign, e acute and y diaeresis.
TEST_P(RegFileEncoding, TextBecomesTheSameUtf16) {
    Load(GetParam().bytes);
    // In Windows-1252 the bytes 80 E9 9F are U+20AC, U+00E9 and U+0178. In UTF-8 the same text is
    // E2 82 AC, C3 A9, C5 B8. The first and last characters differ from their Windows-1252 byte
    // values, so merely widening bytes would fail here.
    EXPECT_EQ(u"\u20AC\u00E9\u0178", ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

// The cases also vary the line ends: CRLF, LF alone, both in one text, and in the Utf8 case a last
// line with no end at all. Regedit4AsUtf8WithBom shows that a byte order mark outweighs what the
// header says about the encoding.
INSTANTIATE_TEST_SUITE_P(
    Encodings, RegFileEncoding,
    testing::Values(
        EncodingCase{"Windows1252Crlf",
                     kHeader4 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\x80\xE9\x9F\"\r\n"},
        EncodingCase{"Windows1252Lf",
                     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"S\"=\"\x80\xE9\x9F\"\n"},
        EncodingCase{"Utf8",
                     kHeader5 + "[HKEY_LOCAL_MACHINE\\K]\n\"S\"=\"\xE2\x82\xAC\xC3\xA9\xC5\xB8\""},
        EncodingCase{"Utf8WithBom",
                     "\xEF\xBB\xBF" + kHeader5 +
                         "[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\xE2\x82\xAC\xC3\xA9\xC5\xB8\"\r\n"},
        EncodingCase{"Regedit4AsUtf8WithBom",
                     "\xEF\xBB\xBF" + kHeader4 +
                         "[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\xE2\x82\xAC\xC3\xA9\xC5\xB8\"\r\n"},
        EncodingCase{"Utf16Le",
                     Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n"
                             u"[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\u20AC\u00E9\u0178\"\r\n")}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.what); });

TEST_F(RegFileFormat, Windows1252UndefinedBytesBecomeTheirOwnCodePoints) {
    // Windows-1252 assigns no character to 81, 8D, 8F, 90 and 9D; each keeps its number, so 0x81
    // becomes U+0081, and the load goes on. 01 and FF are there as neighbours that map to
    // themselves anyway.
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\K]\n\"S\"=\"\x81\x8D\x8F\x90\x9D\x01\xFF\"\n");
    EXPECT_EQ(u"\u0081\u008D\u008F\u0090\u009D\u0001\u00FF",
              ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

struct StringCase {
    // What follows the `=`, with its outer quotes and any blanks after them.
    const char* line;
    const char16_t* text;
};

class RegFileString : public RegFileFormat, public testing::WithParamInterface<StringCase> {};

// The suite has no name generator, so its tests are numbered by their place in the list, and
// PrintTo shows which line a number stands for.
TEST_P(RegFileString, ReadsAsExportsWriteIt) {
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\K]\n\"S\"=" + GetParam().line + "\n");
    EXPECT_EQ(GetParam().text, ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

void PrintTo(const StringCase& c, std::ostream* out) {
    *out << c.line;
}

// Only `\\` and `\"` are escapes: a backslash before any other character, here the byte D4, stays
// in the text. A bare quote inside the string does not end it, so `""%1" %*"` gives `"%1" %*`.
// Blanks after the closing quote are dropped, and `;` or `=` between the quotes is plain text.
INSTANTIATE_TEST_SUITE_P(
    Strings, RegFileString,
    testing::Values(StringCase{"\"COM5:\"", u"COM5:"}, StringCase{"\"\"", u""},
                    StringCase{"\"Drivers\\\\BuiltIn\\\\Serial1\"", u"Drivers\\BuiltIn\\Serial1"},
                    StringCase{"\"say \\\"hi\\\"\"", u"say \"hi\""}, StringCase{"\"\\\\\"", u"\\"},
                    StringCase{"\"(GMT) \\\xD4\"", u"(GMT) \\\u00D4"},
                    StringCase{"\"\"%1\" %*\"", u"\"%1\" %*"}, StringCase{"\";\"  ", u";"},
                    StringCase{"\"a=b\"", u"a=b"}));

// `@` stands for the key's default value, read back with a null name. Names take the same escapes
// as strings, so `"a \"b\" \\c"` is the name `a "b" \c`.
TEST_F(RegFileFormat, DefaultValueAndEscapedNames) {
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\K]\n@=\"default\"\n\"a \\\"b\\\" \\\\c\"=\"named\"\n");
    EXPECT_EQ(u"default", ReadString(HKEY_LOCAL_MACHINE, u"K", NULL));
    EXPECT_EQ(u"named", ReadString(HKEY_LOCAL_MACHINE, u"K", u"a \"b\" \\c"));
}

// `bytes` is the data as the registry stores it, so a dword is written here lowest byte first:
// 00000214 becomes 14 02 00 00.
struct DataCase {
    const char* what;
    std::string data; // after the `=`, continuation lines included
    DWORD type;
    std::vector<BYTE> bytes;
};

void PrintTo(const DataCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileData : public RegFileFormat, public testing::WithParamInterface<DataCase> {};

TEST_P(RegFileData, KeepsTypeAndBytes) {
    // The value After shows that the data ended where it should. If a continuation swallowed one
    // line too many, or stopped early, After would be missing or the load would fail.
    Load(kHeader5 + "[HKEY_LOCAL_MACHINE\\K]\n\"V\"=" + GetParam().data + "\n\"After\"=dword:1\n");
    EXPECT_EQ((ValueRead{GetParam().type, GetParam().bytes}), Value(u"K", u"V"));
    EXPECT_EQ((ValueRead{REG_DWORD, {1, 0, 0, 0}}), Value(u"K", u"After"));
}

// A backslash at the end of a line joins the next one, whose indent is ignored, and may come right
// after `hex:`. The data of ContinuedCrlf ends in a CR that forms a CRLF with the line feed the
// test adds. The number in `hex(...)` is hexadecimal and is kept even when it names no known type,
// as 4000000A shows.
INSTANTIATE_TEST_SUITE_P(
    Data, RegFileData,
    testing::Values(
        DataCase{"Dword", "dword:00000214", REG_DWORD, {0x14, 0x02, 0, 0}},
        DataCase{"DwordUpperCase", "dword:D07A2740", REG_DWORD, {0x40, 0x27, 0x7A, 0xD0}},
        DataCase{"DwordShort", "dword:a", REG_DWORD, {0x0A, 0, 0, 0}},
        DataCase{"Binary", "hex:01,00,ff,7F", REG_BINARY, {1, 0, 0xFF, 0x7F}},
        DataCase{"BinaryEmpty", "hex:", REG_BINARY, {}},
        DataCase{"Spaces", "hex: 01 , 02,03 ", REG_BINARY, {1, 2, 3}},
        DataCase{"Continued", "hex:\\\n      01,02,\\\n  03,04", REG_BINARY, {1, 2, 3, 4}},
        DataCase{"ContinuedCrlf", "hex:01,\\\r\n  02\r", REG_BINARY, {1, 2}},
        DataCase{"TypeNone", "hex(0):05", REG_NONE, {5}},
        DataCase{"TypeExpandSz", "hex(2):25,00,00,00", REG_EXPAND_SZ, {0x25, 0, 0, 0}},
        DataCase{"TypeMultiSz", "hex(7):41,00,00,00,00,00", REG_MULTI_SZ, {0x41, 0, 0, 0, 0, 0}},
        DataCase{"TypeB", "hex(b):01,02,03,04,05,06,07,08", 0xB, {1, 2, 3, 4, 5, 6, 7, 8}},
        DataCase{"TypeLarge", "hex(4000000A):ff", 0x4000000A, {0xFF}}),
    [](const testing::TestParamInfo<DataCase>& info) { return std::string(info.param.what); });

// REGEDIT4 writes string types as 8-bit text; the registry holds them as UTF-16.
// A REGEDIT4 file a text editor saved as UTF-8, after its byte order mark, is one too.
TEST_F(RegFileFormat, EightBitHexStringsBecomeUtf16) {
    // Both rounds write the same values to the same key, so they must give the same result.
    for (const std::string& header : {kHeader4, "\xEF\xBB\xBF" + kHeader4}) {
        Load(header + "[HKEY_LOCAL_MACHINE\\K]\n\"M\"=hex(7):41,00,80,00,00\n\"B\"=hex:41,80\n"
                      "\"E\"=hex(2):25,00\n");
        // The five bytes 41 00 80 00 00 are A, zero, euro sign and two zeros, and each becomes a
        // unit of two bytes, ten in all. 80 becomes 20AC even in the round with a byte order mark,
        // so the hex bytes are read as Windows-1252 whatever the file's own encoding.
        EXPECT_EQ((ValueRead{REG_MULTI_SZ, {0x41, 0, 0, 0, 0xAC, 0x20, 0, 0, 0, 0}}),
                  Value(u"K", u"M"));
        // Plain `hex:` is binary data, not a string type, so its bytes stay as they are.
        EXPECT_EQ((ValueRead{REG_BINARY, {0x41, 0x80}}), Value(u"K", u"B"));
        EXPECT_EQ((ValueRead{REG_EXPAND_SZ, {0x25, 0, 0, 0}}), Value(u"K", u"E"));
    }
}

TEST_F(RegFileFormat, KeysAreCreatedAndDeletedInFileOrder) {
    // These keys exist before the load, so the file's deletions have something to act on that the
    // file did not create.
    fake::SetString(HKEY_LOCAL_MACHINE, u"Old\\Sub", u"V", u"old");
    fake::SetString(HKEY_LOCAL_MACHINE, u"Keep", u"Gone", u"x");
    // OLD takes the key Old and its subkey with it, whatever the letter case. Again is created,
    // deleted and created once more, so V has to be gone while W stays; deletions applied first or
    // last would give another result. Under Keep, deleting a default value and a name that are not
    // there is no error.
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\Empty\\Nested]\n"
                    "[-HKEY_LOCAL_MACHINE\\OLD]\n"
                    "[HKEY_LOCAL_MACHINE\\Again]\n\"V\"=\"1\"\n"
                    "[-HKEY_LOCAL_MACHINE\\Again]\n"
                    "[HKEY_LOCAL_MACHINE\\again]\n\"W\"=\"2\"\n"
                    "[HKEY_LOCAL_MACHINE\\Keep]\n\"gone\"=-\n@=-\n\"Never\"=-\n");
    EXPECT_NE(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"Empty\\Nested"));
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Old"));
    EXPECT_EQ(std::nullopt, Value(u"Again", u"V"));
    EXPECT_EQ(u"2", ReadString(HKEY_LOCAL_MACHINE, u"Again", u"W"));
    EXPECT_EQ(std::nullopt, Value(u"Keep", u"Gone"));
    EXPECT_NE(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"Keep"));
}

// Subkeys after one another share their parent, until a deletion may have taken it.
TEST_F(RegFileFormat, SubkeysOfAParentThatWasDeletedBetweenThemGoIntoItsNewKey) {
    // Creating One also creates Parent, and the deletion removes both. Two needs a new Parent: a
    // handle kept from before the deletion would lead to the key that is gone. Three then shares
    // that new Parent, though it is spelled in other letters.
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\Parent\\One]\n\"V\"=\"1\"\n"
                    "[-HKEY_LOCAL_MACHINE\\Parent]\n"
                    "[HKEY_LOCAL_MACHINE\\Parent\\Two]\n\"V\"=\"2\"\n"
                    "[HKEY_LOCAL_MACHINE\\parent\\Three]\n\"V\"=\"3\"\n");
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Parent\\One"));
    EXPECT_EQ(u"2", ReadString(HKEY_LOCAL_MACHINE, u"Parent\\Two", u"V"));
    EXPECT_EQ(u"3", ReadString(HKEY_LOCAL_MACHINE, u"Parent\\Three", u"V"));
}

TEST_F(RegFileFormat, CommentsBlankLinesAndIndentAreIgnored) {
    // Blanks and tabs are dropped at both ends of a line before it is judged, so an indented `[`
    // still opens a key and a `;` after a tab still starts a comment.
    Load(kHeader4 + "; a comment\n\n   [HKEY_LOCAL_MACHINE\\K]  \n\t;\"S\"=\"commented\"\n"
                    "  \"S\"=\"kept\"  \n\n");
    EXPECT_EQ(u"kept", ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

TEST_F(RegFileFormat, EveryRootByLongAndShortName) {
    // Root names match in any letter case. HKLM gets key B of its own so that the long and the
    // short name of that root are each checked by a separate value.
    Load(
        kHeader4 +
        "[HKEY_CLASSES_ROOT\\A]\n\"V\"=\"cr\"\n[HKCU\\A]\n\"V\"=\"cu\"\n"
        "[hkey_local_machine\\A]\n\"V\"=\"lm\"\n[HKU\\A]\n\"V\"=\"u\"\n[HKLM\\B]\n\"V\"=\"lm2\"\n");
    EXPECT_EQ(u"cr", ReadString(HKEY_CLASSES_ROOT, u"A", u"V"));
    EXPECT_EQ(u"cu", ReadString(HKEY_CURRENT_USER, u"A", u"V"));
    EXPECT_EQ(u"lm", ReadString(HKEY_LOCAL_MACHINE, u"A", u"V"));
    EXPECT_EQ(u"u", ReadString(HKEY_USERS, u"A", u"V"));
    EXPECT_EQ(u"lm2", ReadString(HKEY_LOCAL_MACHINE, u"B", u"V"));
}

TEST_F(RegFileFormat, KeysOfOtherCaseAreTheSameKeyWithTheFirstSpelling) {
    // The second line has to find SOFTWARE and bluetooth under the spelling of the first and add
    // only Serial below them. A second key made for `Bluetooth` would show up in SubkeyNames.
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\bluetooth]\n"
                    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial]\n"
                    "\"Port\"=\"COM9\"\n");
    EXPECT_EQ(u"COM9",
              ReadString(HKEY_LOCAL_MACHINE, u"software\\microsoft\\BLUETOOTH\\serial", u"Port"));
    HKEY microsoft = OpenOrNull(HKEY_LOCAL_MACHINE, u"Software\\Microsoft");
    EXPECT_EQ(std::vector<std::u16string>{u"bluetooth"}, SubkeyNames(microsoft));
    RegCloseKey(microsoft);
}

// Exports list subkeys in order; one listed again after later ones is still the same key.
TEST_F(RegFileFormat, KeyListedAgainAfterLaterSiblingsIsTheSameKey) {
    std::string text = kHeader4;
    std::vector<std::u16string> names;
    for (int i = 10; i < 30; ++i) {
        text += "[HKEY_LOCAL_MACHINE\\P\\K" + std::to_string(i) + "]\n\"First\"=\"1\"\n";
        // Builds the expected name digit by digit: 15 gives `K`, `1`, `5`. Starting at 10 keeps
        // each name at two digits, so the order by number is also the order by name.
        names.push_back(u"K" + std::u16string(1, u'0' + i / 10) + std::u16string(1, u'0' + i % 10));
    }
    // One repeated key lies in the middle of its siblings and the other is the very first, so a
    // lookup that compared only with the last key added would miss both.
    Load(text + "[HKEY_LOCAL_MACHINE\\p\\k15]\n\"Again\"=\"2\"\n"
                "[HKEY_LOCAL_MACHINE\\P\\K10]\n\"Again\"=\"3\"\n");
    HKEY parent = OpenOrNull(HKEY_LOCAL_MACHINE, u"P");
    // Equal lists mean that no sibling was doubled or moved. The First values read below show that
    // the repeated keys were added to, not replaced.
    EXPECT_EQ(names, SubkeyNames(parent));
    RegCloseKey(parent);
    EXPECT_EQ(u"1", ReadString(HKEY_LOCAL_MACHINE, u"P\\K15", u"First"));
    EXPECT_EQ(u"2", ReadString(HKEY_LOCAL_MACHINE, u"P\\K15", u"Again"));
    EXPECT_EQ(u"1", ReadString(HKEY_LOCAL_MACHINE, u"P\\K10", u"First"));
    EXPECT_EQ(u"3", ReadString(HKEY_LOCAL_MACHINE, u"P\\K10", u"Again"));
}

TEST_F(RegFileFormat, ValuesOnTheRootKeyItself) {
    // A key line with nothing after the root creates no subkey, and its values go onto the root
    // itself.
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE]\n\"Top\"=dword:2\n");
    EXPECT_EQ((ValueRead{REG_DWORD, {2, 0, 0, 0}}), ReadValue(HKEY_LOCAL_MACHINE, u"Top"));
}

TEST_F(RegFileFormat, KeyAt512LevelsLoads) {
    std::string path;
    for (int level = 1; level <= 512; ++level) {
        // Each level brings its own backslash, so the path is `\L1\L2` and so on, and joins
        // straight onto the root's name in the key line.
        path += "\\L" + std::to_string(level);
    }
    Load(kHeader4 + "[HKEY_LOCAL_MACHINE" + path + "]\n\"S\"=\"deepest\"\n");
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, engine::FromUtf8(path).c_str());
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(u"deepest", ReadString(key, u"S"));
    RegCloseKey(key);
}

// The CR of the last line ends it, also when that line is the header: the file is taken as
// the export it says it is, one with nothing after its header.
TEST_F(RegFileFormat, HeaderThatEndsInACarriageReturnAtTheEndOfTheFileLoadsNothing) {
    // The CR is the last thing in each text, with no LF after it. It must count as a line end and
    // not as part of the header, or the text would be refused as having no known header instead of
    // as an empty export.
    for (const std::string& bytes :
         {std::string("REGEDIT4\r"), std::string("Windows Registry Editor Version 5.00\r"),
          Utf16Le(u"Windows Registry Editor Version 5.00\r")}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::optional<engine::RegFileError> error = engine::LoadRegText(bytes, "test.reg");
        ASSERT_TRUE(error);
        EXPECT_EQ("test.reg: the export is empty: nothing after its header", error->ToString());
        EXPECT_TRUE(SubkeyNames(HKEY_LOCAL_MACHINE).empty());
    }
}

TEST_F(RegFileFormat, LineOfExactly4MiBLoads) {
    const std::size_t line = 4 * 1024 * 1024;
    // The name, the equals sign and the quotes take 6 characters, so the value fills the other
    // 4,194,298 and the line is exactly 4,194,304 long without its line end.
    const std::string value(line - std::string("\"S\"=\"\"").size(), 'x');
    Load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"S\"=\"" + value + "\"\n");
    EXPECT_EQ(std::u16string(value.size(), u'x'), ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

// Half a unit at the end is no UTF-16: the file is no registry file, whatever line it ends.
TEST_F(RegFileFormat, Utf16FileThatEndsInAnOddByte) {
    const std::string lines =
        Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n"
                u"\"S\"=\"x\"\r\n;");
    for (const std::string& bytes : {lines + "A", lines.substr(0, lines.size() - 2) + "A"}) {
        const std::optional<engine::RegFileError> error = engine::LoadRegText(bytes, "test.reg");
        ASSERT_TRUE(error);
        EXPECT_EQ("test.reg: not a registry file: an odd byte at the end of UTF-16 text in line 5",
                  error->ToString());
        EXPECT_EQ(std::nullopt, ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
    }
}

// Only a whole unit 0x000A ends a UTF-16 line: a byte 0x0A in any other unit is text.
TEST_F(RegFileFormat, Utf16UnitsHoldingAByte0x0AAreNoLineEnds) {
    // In little-endian order these units are the bytes 05 0A, 0A 01 and 0A 0A, so 0A comes second,
    // first and in both places. A search for line ends by bytes would cut the string.
    const std::u16string text = u"\u0A05\u010A\u0A0A";
    Load(
        Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"" +
                text + u"\"\r\n"));
    EXPECT_EQ(text, ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
}

TEST_F(RegFileFormat, LoadsFromAFile) {
    // The source folder is a string literal set by the build and joined with the rest at compile
    // time, so the test finds the file from any working folder. The expected values below depend
    // on that file's content.
    const std::string path = TAVRINO_SOURCE_DIR "/tests/unit/registry/fixtures/utf16-ports.reg";
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"COM1:", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01", u"Name"));
    EXPECT_EQ(u"Bluetooth \u00FC\u20AC",
              ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\BuiltIn\\Serial", u"FriendlyName"));
}

} // namespace
