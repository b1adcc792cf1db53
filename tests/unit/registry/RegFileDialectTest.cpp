// The device build tools' .reg files, which have no header, and their value types, which
// every file may hold.
#include "RegFileErrorCase.h"
#include "Utf16Text.h"
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

// Loads registry text with a REGEDIT4 header, a version 5 header or none, and compares what
// arrives in the registry as a type with its raw bytes. The list and string types must read alike
// under each of the three openings, while the looser syntax is accepted in files without a header
// and refused in exports. Further tables cover text encodings and faults, and the tests at the end
// cover the load options for empty files and for reporting keys. Tests that expect success mostly
// go through the fixture's Load; those that expect an error or need options call the engine
// directly.
const std::string kRegedit4 = "REGEDIT4\r\n\r\n";
const std::string kVersion5 = "Windows Registry Editor Version 5.00\r\n\r\n";

class RegFileDialect : public StandInTest {
protected:
    // The fatal assertion leaves only this helper, not the test that called it, so after a failed
    // load the checks that follow still run and may fail too.
    void Load(const std::string& bytes) {
        std::optional<engine::RegFileError> error = engine::LoadRegText(bytes, "device.reg");
        ASSERT_FALSE(error) << error->ToString();
    }
    // Returns an empty optional for a value that was not read. That compares unequal to any
    // ValueRead, so callers can compare without testing it first.
    std::optional<ValueRead> Value(const WCHAR* path, const WCHAR* name) {
        return ReadValue(HKEY_LOCAL_MACHINE, path, name);
    }
};

// The bytes the registry holds for these UTF-16 units.
std::vector<BYTE> Bytes(const std::u16string& units) {
    // Low byte first: U+20AC becomes AC 20. Nothing is added at the end; Sz and MultiSz supply the
    // nulls.
    std::vector<BYTE> bytes;
    for (char16_t unit : units) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

// Each string ended by a null, then one more null.
std::u16string MultiSz(std::initializer_list<std::u16string> strings) {
    // {"a", "b"} gives a, null, b, null, null. An empty list gives a single null and a list of one
    // empty string gives two, which is how the cases below tell the two apart.
    std::u16string units;
    for (const std::u16string& text : strings) {
        // The null is added as a character. Adding the literal u"\0" would add nothing, since a
        // literal is read only up to its first null.
        units += text + u'\0';
    }
    return units + u'\0';
}

// The null belongs to the stored data: "q" takes 4 bytes, not 2.
std::u16string Sz(const std::u16string& text) {
    return text + u'\0';
}

struct TypeCase {
    const char* what;
    std::string data; // after the `=`, continuation lines included
    DWORD type;
    // The whole stored data, with the nulls that end it.
    std::u16string units;
};

void PrintTo(const TypeCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileValueType : public RegFileDialect, public testing::WithParamInterface<TypeCase> {};

TEST_P(RegFileValueType, ReadsTheSameWithEitherHeaderOrNone) {
    const std::string headers[] = {kRegedit4, kVersion5, ""};
    for (const std::string& header : headers) {
        SCOPED_TRACE(header.empty() ? "no header" : header.substr(0, header.find('\r')));
        // Each header starts from an empty registry, so a value left by the round before cannot
        // pass for one that this round failed to load.
        fake::Reset();
        // The value After shows that the data ended where it should. Data continued over several
        // lines could otherwise swallow the next value unnoticed.
        Load(header + "[HKEY_LOCAL_MACHINE\\K]\r\n\"V\"=" + GetParam().data +
             "\r\n\"After\"=dword:1\r\n");
        EXPECT_EQ((ValueRead{GetParam().type, Bytes(GetParam().units)}), Value(u"K", u"V"));
        EXPECT_EQ((ValueRead{REG_DWORD, {1, 0, 0, 0}}), Value(u"K", u"After"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, RegFileValueType,
    testing::Values(
        TypeCase{"MultiSz", "multi_sz:\"tcpstk\",\"btd\"", REG_MULTI_SZ,
                 MultiSz({u"tcpstk", u"btd"})},
        TypeCase{"MultiSzOfOne", "multi_sz:\"COM1:\"", REG_MULTI_SZ, MultiSz({u"COM1:"})},
        TypeCase{"MultiSzEmpty", "multi_sz:", REG_MULTI_SZ, MultiSz({})},
        TypeCase{"MultiSzOfAnEmptyString", "multi_sz:\"\"", REG_MULTI_SZ, MultiSz({u""})},
        TypeCase{"MultiSzEscapes", "multi_sz:\"say \\\"hi\\\"\",\"C:\\\\dir\",\"a\\b\"",
                 REG_MULTI_SZ, MultiSz({u"say \"hi\"", u"C:\\dir", u"a\\b"})},
        TypeCase{"MultiSzCommaAndSemicolonInside", "multi_sz:\"a,b\",\"c;d\"", REG_MULTI_SZ,
                 MultiSz({u"a,b", u"c;d"})},
        TypeCase{"MultiSzBlanks", "multi_sz: \"a\" ,\t\"b\"  ", REG_MULTI_SZ,
                 MultiSz({u"a", u"b"})},
        TypeCase{"MultiSzUpperCase", "MULTI_SZ:\"a\"", REG_MULTI_SZ, MultiSz({u"a"})},
        TypeCase{"MultiSzContinuedAfterBackslash", "multi_sz:\"a\",\\\r\n    \"b\",\\\r\n\t\"c\"",
                 REG_MULTI_SZ, MultiSz({u"a", u"b", u"c"})},
        TypeCase{"MultiSzContinuedAfterComma",
                 "multi_sz:\"{A32942B7-920C-486b-B0E6-92A702A99B35}\",\r\n"
                 "                  \"{CC5195AC-BA49-48a0-BE17-DF6D1B0173DD}\"",
                 REG_MULTI_SZ,
                 MultiSz({u"{A32942B7-920C-486b-B0E6-92A702A99B35}",
                          u"{CC5195AC-BA49-48a0-BE17-DF6D1B0173DD}"})},
        TypeCase{"MultiSzEndsAtABlankLine", "multi_sz:\"a\",\r\n  \"b\",\r\n", REG_MULTI_SZ,
                 MultiSz({u"a", u"b"})},
        TypeCase{"MuiSz", "mui_sz:\"ceshell.dll,#24581\"", REG_SZ, Sz(u"ceshell.dll,#24581")},
        TypeCase{"MuiSzBlank", "mui_sz: \"\\\"q\\\"\"", REG_SZ, Sz(u"\"q\"")}),
    [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.what); });

struct EncodingCase {
    const char* what;
    std::string bytes;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileHeaderlessEncoding : public RegFileDialect,
                                  public testing::WithParamInterface<EncodingCase> {};

// Each says the euro sign, e acute and y diaeresis, in a string and in a list.
TEST_P(RegFileHeaderlessEncoding, TextBecomesTheSameUtf16) {
    Load(GetParam().bytes);
    EXPECT_EQ(u"\u20AC\u00E9\u0178", ReadString(HKEY_LOCAL_MACHINE, u"K", u"S"));
    EXPECT_EQ((ValueRead{REG_MULTI_SZ, Bytes(MultiSz({u"\u20AC", u"\u00E9"}))}), Value(u"K", u"M"));
}

// The first two cases have no byte order mark and are read as Windows-1252: there 0x80 is U+20AC
// and 0x9F is U+0178, where Latin-1 would give control codes. The cases also vary the layout:
// lines ending in LF alone, a list continued after a comma or after a backslash, and a last line
// without a line end.
INSTANTIATE_TEST_SUITE_P(
    Encodings, RegFileHeaderlessEncoding,
    testing::Values(
        EncodingCase{"Windows1252", "[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\x80\xE9\x9F\"\r\n"
                                    "\"M\"=multi_sz:\"\x80\",\"\xE9\"\r\n"},
        EncodingCase{"Windows1252Lf", "[HKEY_LOCAL_MACHINE\\K]\n\"S\"=\"\x80\xE9\x9F\"\n"
                                      "\"M\"=multi_sz:\"\x80\",\n\"\xE9\"\n"},
        EncodingCase{"Utf8WithBom", "\xEF\xBB\xBF[HKEY_LOCAL_MACHINE\\K]\r\n"
                                    "\"S\"=\"\xE2\x82\xAC\xC3\xA9\xC5\xB8\"\r\n"
                                    "\"M\"=multi_sz:\"\xE2\x82\xAC\",\"\xC3\xA9\""},
        EncodingCase{"Utf16LeWithBom",
                     Utf16Le(u"[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"\u20AC\u00E9\u0178\"\r\n"
                             u"\"M\"=multi_sz:\"\u20AC\",\\\r\n  \"\u00E9\"\r\n")}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.what); });

// Only REGEDIT4 writes the hex data of string types as 8-bit text.
TEST_F(RegFileDialect, HexDataWithoutAHeaderIsTheBytesItLists) {
    // The byte 80 sits in the middle of the data to show this: taken as 8-bit text it would be
    // converted, and here the 8 bytes must arrive as they are listed.
    Load("[HKEY_LOCAL_MACHINE\\K]\r\n\"M\"=hex(7):41,00,80,00,00,00,00,00\r\n");
    EXPECT_EQ((ValueRead{REG_MULTI_SZ, {0x41, 0, 0x80, 0, 0, 0, 0, 0}}), Value(u"K", u"M"));
}

TEST_F(RegFileDialect, FileOfNoLinesButBlanksAndCommentsLoadsNothing) {
    // A key that exists beforehand: afterwards it must be the only one under the root, so the
    // loads neither added a key nor removed this one.
    fake::SetString(HKEY_LOCAL_MACHINE, u"Existing", u"V", u"old");
    // No byte, blank lines, comments, a UTF-8 byte order mark alone, and a UTF-16 comment without
    // a line end.
    for (const std::string& bytes : {std::string(), std::string("\r\n\r\n"),
                                     std::string("; Copyright\r\n   ; nothing else\r\n"),
                                     std::string("\xEF\xBB\xBF"), Utf16Le(u"; only this")}) {
        Load(bytes);
    }
    EXPECT_EQ(std::vector<std::u16string>{u"Existing"}, SubkeyNames(HKEY_LOCAL_MACHINE));
}

TEST_F(RegFileDialect, EmptyFileIsAWarningThatNothingLoaded) {
    for (const std::string& bytes : {std::string(), std::string("\r\n\r\n"),
                                     std::string("; Copyright\r\n   ; nothing else\r\n"),
                                     std::string("\xEF\xBB\xBF"), Utf16Le(u"; only this")}) {
        // New for each text, so the comparison asks for exactly one warning from each load and not
        // for one in total.
        std::vector<std::string> warnings;
        engine::RegFileOptions options;
        // Holds a reference to the local list, which outlives the load that calls it.
        options.warn = [&warnings](const std::string& warning) { warnings.push_back(warning); };
        const std::optional<engine::RegFileError> error =
            engine::LoadRegText(bytes, "device.reg", options);
        EXPECT_FALSE(error) << error->ToString();
        EXPECT_EQ(
            std::vector<std::string>{"device.reg: warning: nothing loaded: the file is empty"},
            warnings);
    }
}

struct LenientCase {
    const char* what;
    // Includes the key line, so that a case can indent it or put a comment after it. The line end
    // is added by the test.
    std::string body;
    DWORD type;
    std::vector<BYTE> bytes;
};

void PrintTo(const LenientCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileLenient : public RegFileDialect, public testing::WithParamInterface<LenientCase> {};

TEST_P(RegFileLenient, ReadsAsTheDeviceToolsDo) {
    // The line added after the body carries a comment of its own and shows that the reader found
    // the start of the next line, whatever the body ended with.
    Load(GetParam().body + "\r\n\"After\"=\"a\" ; the last\r\n");
    EXPECT_EQ((ValueRead{GetParam().type, GetParam().bytes}), Value(u"K", u"V"));
    EXPECT_EQ(u"a", ReadString(HKEY_LOCAL_MACHINE, u"K", u"After"));
}

const std::string kKey = "[HKEY_LOCAL_MACHINE\\K]\r\n";
// The stored form of "x": one unit and its null, low byte first.
const std::vector<BYTE> kX = {'x', 0, 0, 0};

// A semicolon starts a comment only outside quotes, and an escaped quote does not close them: in
// "\"q\";" the semicolon is still data. A comment may also follow the backslash or the comma that
// continues a line, and the data still goes on: 01 and 02 become one value of two bytes. Blanks
// around a dword are skipped and its digits are hexadecimal, so 1F is stored as 1F 00 00 00.
INSTANTIATE_TEST_SUITE_P(
    Syntax, RegFileLenient,
    testing::Values(
        LenientCase{"Indented", "   " + kKey + "    \"V\"=\"x\"", REG_SZ, kX},
        LenientCase{"IndentedWithTabs", "\t" + kKey + "\t\t\"V\"=\"x\"\t", REG_SZ, kX},
        LenientCase{"SpacesAroundEquals", kKey + "\"V\" = \"x\"", REG_SZ, kX},
        LenientCase{"TabsAroundEquals", kKey + "\"V\"\t=\t\"x\"", REG_SZ, kX},
        LenientCase{"CommentAfterString", kKey + "\"V\"=\"x\"   ; the port's name", REG_SZ, kX},
        LenientCase{"CommentRightAfterString", kKey + "\"V\"=\"x\";c", REG_SZ, kX},
        LenientCase{"CommentAfterKey", "[HKEY_LOCAL_MACHINE\\K] ; the driver\r\n\"V\"=\"x\"",
                    REG_SZ, kX},
        LenientCase{"SemicolonInsideQuotes",
                    kKey + "\"V\"=\"a;b\"",
                    REG_SZ,
                    {'a', 0, ';', 0, 'b', 0, 0, 0}},
        LenientCase{"EscapedQuoteBeforeComment",
                    kKey + "\"V\"=\"\\\"q\\\";\" ; c",
                    REG_SZ,
                    {'"', 0, 'q', 0, '"', 0, ';', 0, 0, 0}},
        LenientCase{"ShortDword", kKey + "\"V\"=dword:3", REG_DWORD, {3, 0, 0, 0}},
        LenientCase{"DwordWithBlanksAndComment",
                    kKey + "\"V\"=dword: 1F ; the order",
                    REG_DWORD,
                    {0x1F, 0, 0, 0}},
        LenientCase{"CommentsAfterHexLines",
                    kKey + "\"V\"=hex:01,\\ ; first\r\n    02 ; second",
                    REG_BINARY,
                    {1, 2}},
        LenientCase{"CommentsAfterListLines",
                    kKey + "\"V\"=multi_sz:\"a\", ; first\r\n   \"b\" ; second",
                    REG_MULTI_SZ,
                    {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}},
        LenientCase{"CommentLineIndented", kKey + "   ; \"V\"=\"no\"\r\n\"V\"=\"x\"", REG_SZ, kX}),
    [](const testing::TestParamInfo<LenientCase>& info) { return std::string(info.param.what); });

// A comment begins only after the key's closing bracket.
TEST_F(RegFileDialect, SemicolonInsideAKeyNameIsPartOfIt) {
    // Loaded without a header, where comments after a key are allowed; cutting the line at the
    // semicolon would lose the closing bracket.
    Load("[HKEY_LOCAL_MACHINE\\K;1]\r\n\"V\"=\"x\"\r\n");
    EXPECT_EQ(u"x", ReadString(HKEY_LOCAL_MACHINE, u"K;1", u"V"));
}

class RegFileDialectErrors : public StandInTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(RegFileDialectErrors, NamesFileAndLineAndLoadsNothing) {
    ExpectRefused(GetParam(), "device.reg");
}

// Each file makes a key on lines 1 and 2 before its fault.
const std::string kGoodStart = "[HKEY_LOCAL_MACHINE\\New]\r\n\"V\"=\"new\"\r\n";
// One message for the different ways a list can go wrong, so the cases below are told apart by
// their input and line only.
const char kNotAList[] = "multi_sz data is not a list of quoted strings";
const char kZeroByte[] = "not a registry file: a zero byte in line 1 (binary data, or UTF-16 "
                         "without its byte order mark)";

INSTANTIATE_TEST_SUITE_P(
    Faults, RegFileDialectErrors,
    testing::Values(
        ErrorCase{"BinaryZeros", std::string(4096, '\0'), 0, kZeroByte},
        ErrorCase{"BinaryWithACarriageReturnBeforeItsFirstZero",
                  std::string("\x8F\r\x13\xA0\x7F\0\x01\r\x02", 9), 0, kZeroByte},
        ErrorCase{"ZeroByteInALaterLine",
                  kGoodStart + "\"W\"=\"a" + std::string(1, '\0') + "\"\r\n", 0,
                  "not a registry file: a zero byte in line 3 (binary data, or UTF-16 without "
                  "its byte order mark)"},
        ErrorCase{"Utf16WithoutItsByteOrderMark",
                  Utf16Le(u"[HKEY_LOCAL_MACHINE\\New]\r\n").substr(2), 0, kZeroByte},
        ErrorCase{"CarriageReturnAlone", "[HKEY_LOCAL_MACHINE\\New]\r\"V\"=\"new\"\r", 1,
                  "a carriage return (CR) without a line feed: lines must end with CRLF or LF"},
        ErrorCase{"HeaderAfterTheFirstLine", kGoodStart + "Windows Registry Editor Version 5.00", 3,
                  "a header after the first line"},
        ErrorCase{"NotALine", kGoodStart + "Name=x\r\n", 3, "not a key, a value or a comment"},
        ErrorCase{"UnknownDirective", kGoodStart + "#define X\r\n", 3,
                  "not a key, a value or a comment"},
        ErrorCase{"ListItemNotClosed", kGoodStart + "\"M\"=multi_sz:\"a\r\n", 3, kNotAList},
        ErrorCase{"ListWithoutComma", kGoodStart + "\"M\"=multi_sz:\"a\" \"b\"\r\n", 3, kNotAList},
        ErrorCase{"ListWithoutCommaOrBlank", kGoodStart + "\"M\"=multi_sz:\"a\"\"b\"\r\n", 3,
                  kNotAList},
        ErrorCase{"ListWithAStrayCharacterForItsComma",
                  kGoodStart + "\"M\"=multi_sz:\"a\"x\"b\"\r\n", 3, kNotAList},
        ErrorCase{"ListWithAStrayCharacterBeforeItsComma",
                  kGoodStart + "\"M\"=multi_sz:\"a\" x,\"b\"\r\n", 3, kNotAList},
        ErrorCase{"ListItemNotQuoted", kGoodStart + "\"M\"=multi_sz:a,b\r\n", 3, kNotAList},
        ErrorCase{"ListItemEmpty", kGoodStart + "\"M\"=multi_sz:\"a\",,\"b\"\r\n", 3, kNotAList},
        ErrorCase{"ListGoesOnIntoAValue", kGoodStart + "\"M\"=multi_sz:\"a\",\r\n\"X\"=dword:1\r\n",
                  4, kNotAList},
        ErrorCase{"ListGoesOnPastTheEnd", kGoodStart + "\"M\"=multi_sz:\"a\",\r\n  \"b\",\\", 4,
                  "multi_sz data continued past the end of the file"},
        ErrorCase{"MuiSzNotQuoted", kGoodStart + "\"M\"=mui_sz:ceshell.dll,#24581\r\n", 3,
                  "mui_sz data is not a quoted string"},
        ErrorCase{"MuiSzNotClosed", kGoodStart + "\"M\"=mui_sz:\"ceshell.dll\r\n", 3,
                  "mui_sz data is not a quoted string"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

struct StrictCase {
    const char* what;
    std::string line;
    const char* message;
};

void PrintTo(const StrictCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileWithHeader : public StandInTest, public testing::WithParamInterface<StrictCase> {};

// An export keeps its own rules: the device tools' lines are faults in it, as before.
TEST_P(RegFileWithHeader, RefusesTheDeviceToolsLines) {
    for (const std::string& header : {kRegedit4, kVersion5}) {
        SCOPED_TRACE(header.substr(0, header.find('\r')));
        std::optional<engine::RegFileError> error = engine::LoadRegText(
            header + kGoodStart + GetParam().line + "\r\n\"W\"=\"x\"\r\nENDIF\r\n", "export.reg");
        ASSERT_TRUE(error);
        EXPECT_EQ("export.reg:5: " + std::string(GetParam().message), error->ToString());
        EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"New"));
    }
}

// The comment case gets the message about a closing quote because in an export the string must be
// the last thing on its line. In the same way the blank after "dword:" counts as part of the
// digits and makes them invalid, although a file without a header may have one there.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegFileWithHeader,
    testing::Values(
        StrictCase{"If", "IF BSP_SERIAL", "not a key, a value or a comment"},
        StrictCase{"IfLowerCase", "if BSP_SERIAL !", "not a key, a value or a comment"},
        StrictCase{"Else", "ELSE", "not a key, a value or a comment"},
        StrictCase{"Include", "#include \"common.reg\"", "not a key, a value or a comment"},
        StrictCase{"CommentAfterValue", "\"S\"=\"x\" ; comment",
                   "string without its closing quote"},
        StrictCase{"BlankAfterDword", "\"D\"=dword: 3", "dword value is not 1 to 8 hex digits"}),
    [](const testing::TestParamInfo<StrictCase>& info) { return std::string(info.param.what); });

} // namespace

namespace {

// A copy that failed leaves a file of no byte: for exports it is an error, as an export that
// holds only its header is; a file of blanks or comments, a device tool's placeholder, and an
// empty file it includes still load nothing with a warning.
TEST_F(RegFileDialect, FileOfNoByteIsAnErrorWhenAskedAndOnlyThen) {
    engine::RegFileOptions options;
    // Stays set for the loads below as well, which succeed: the option concerns a file of no byte
    // at all, and a lone byte order mark is already enough to escape it.
    options.emptyIsError = true;
    const std::optional<engine::RegFileError> error = engine::LoadRegText("", "copy.reg", options);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "copy.reg: the file is empty: not a byte in it");
    for (const std::string& bytes :
         {std::string("\r\n"), std::string("\xEF\xBB\xBF"), std::string("; nothing else\r\n")}) {
        EXPECT_FALSE(engine::LoadRegText(bytes, "device.reg", options)) << bytes;
    }
    // Pairs of file name and content. The first file includes the second by name, so an empty file
    // is met through an include and not as the file that was asked for.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.reg", "[HKEY_LOCAL_MACHINE\\Top]\r\n#include \"empty.reg\"\r\n"}, {"empty.reg", ""}};
    // No error is expected, though empty.reg has no byte and the option is still set.
    EXPECT_FALSE(engine::LoadRegTexts(files, options));
}

// FE FF is UTF-16 in the other byte order, which no registry editor writes: told as such, not
// as the zero byte it holds.
TEST_F(RegFileDialect, BigEndianUtf16IsToldAsSuch) {
    std::string bytes = "\xFE\xFF";
    // Puts the zero high byte before each ASCII character, so 'W' becomes 00 57. The text is a
    // correct header apart from its byte order, and it is full of zero bytes that could bring up
    // the other message.
    for (char c : kVersion5) {
        bytes += '\0';
        bytes += c;
    }
    const std::optional<engine::RegFileError> error = engine::LoadRegText(bytes, "device.reg");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "device.reg: UTF-16 big-endian is not a registry editor's "
                                 "format: save it as UTF-16 LE or REGEDIT4");
}

// Each key a key line sets, once, with its root: what the files hold, which the registry they
// build may no longer show.
TEST_F(RegFileDialect, EveryKeyLineThatSetsAKeyIsTold) {
    // Owns copies of the paths: the callback receives a view, and nothing here shows that it stays
    // valid after the call.
    std::vector<std::pair<HKEY, std::u16string>> told;
    engine::RegFileOptions options;
    options.keySet = [&told](HKEY root, std::u16string_view path) {
        told.emplace_back(root, std::u16string(path));
    };
    // Loaded without the options, so this key is in the registry but must not be told: the
    // callback reports what a file sets, not what is already there.
    Load("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Existing]\r\n");
    // The second line deletes the parent of the key that the first one made. The deletion is not
    // told, while Drivers\Active\01 still is, although it is gone by the end of the load.
    ASSERT_FALSE(engine::LoadRegText(kRegedit4 + "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                                                 "[-HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n"
                                                 "[HKEY_CURRENT_USER\\Settings]\r\n",
                                     "device.reg", options));
    // In the order of the file, each path without its root, which comes as a separate handle.
    const std::vector<std::pair<HKEY, std::u16string>> expected = {
        {HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01"}, {HKEY_CURRENT_USER, u"Settings"}};
    EXPECT_EQ(told, expected);
}

} // namespace
