// The engine's .reg writer, line by line: how each kind of value is written, and that what it
// writes the reader loads back to the same registry.
#include "support/CallSequence.h"

#include "engine/RegFile.h"
#include "engine/RegFileWriter.h"
#include "engine/Registry.h"
#include "engine/Utf.h"
#include "fake/Registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

// The export as text, its byte order mark checked and taken off.
std::string Written() {
    // An empty string from WriteRegFile means that it succeeded. The checks here are EXPECTs,
    // because an ASSERT cannot return from a function that gives back a string.
    std::ostringstream stream;
    EXPECT_EQ(engine::WriteRegFile(stream), "");
    const std::string bytes = stream.str();
    EXPECT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    std::u16string units;
    // The units are put together low byte first, so 0x61 0x00 becomes U+0061. Without the casts to
    // unsigned char, a byte of 0x80 or more could be sign-extended and spoil the whole unit.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return engine::ToUtf8(units);
}

// Sets a value through the Win32 calls with exactly the bytes of data, so a missing null or an odd
// size reaches the writer as it is. A failed ASSERT leaves only this helper, not the test that
// called it.
void SetValue(const char16_t* path, const char16_t* name, DWORD type, const std::string& data) {
    HKEY key = NULL;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                             static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// A REG_SZ's bytes: the text and its null.
std::string Sz(const std::u16string& text) {
    // c_str() ends in a null unit, which the + 1 takes in: "a\nb" gives (3 + 1) * 2 = 8 bytes.
    return std::string(reinterpret_cast<const char*>(text.c_str()),
                       (text.size() + 1) * sizeof(char16_t));
}

// Only the header's own line. The blank line before a key is part of what each test expects.
const char kHeader[] = "Windows Registry Editor Version 5.00\r\n";

class RegFileWriter : public StandInTest {};

struct ValueCase {
    const char* name;
    DWORD type;
    std::string data;
    // The name in it is already escaped, because all the cases share the name that the test sets.
    const char* line; // the value's line, without its CRLF
};

class WrittenValue : public StandInTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(WrittenValue, IsItsLineUnderItsKey) {
    // The name holds a quote and a backslash, the two characters that need an escape, so it is
    // written as "v\"\\". Comparing the whole export also shows that nothing else is written, and
    // that a blank line ends it.
    SetValue(u"K", u"v\"\\", GetParam().type, GetParam().data);
    EXPECT_EQ(Written(), std::string(kHeader) + "\r\n[HKEY_LOCAL_MACHINE\\K]\r\n" +
                             GetParam().line + "\r\n\r\n");
}

// A REG_SZ is written as quoted text only if that can give back its bytes: a line break, a missing
// null or a lone surrogate turns it into hex(1). A REG_DWORD needs exactly four bytes for the
// dword form, where 2a 00 00 80 reads as 8000002a. Data with nulls inside is built with an
// explicit length, since the literal would otherwise end at its first null.
const ValueCase kValueCases[] = {
    {"PlainTextAsAString", REG_SZ, Sz(u"a \"quoted\" C:\\path"),
     "\"v\\\"\\\\\"=\"a \\\"quoted\\\" C:\\\\path\""},
    {"TextWithALineBreakAsHex", REG_SZ, Sz(u"a\nb"),
     "\"v\\\"\\\\\"=hex(1):61,00,0a,00,62,00,00,00"},
    {"TextWithoutItsNullAsHex", REG_SZ, std::string("a\0", 2), "\"v\\\"\\\\\"=hex(1):61,00"},
    {"LoneSurrogateAsHex", REG_SZ, Sz(u"\xDC00"), "\"v\\\"\\\\\"=hex(1):00,dc,00,00"},
    {"DwordOfEightDigits", REG_DWORD, std::string("\x2a\0\0\x80", 4),
     "\"v\\\"\\\\\"=dword:8000002a"},
    {"DwordOfAnotherSizeAsHex", REG_DWORD, std::string("\x01\x02", 2),
     "\"v\\\"\\\\\"=hex(4):01,02"},
    {"BinaryAsHex", REG_BINARY, std::string("\x00\xff", 2), "\"v\\\"\\\\\"=hex:00,ff"},
    {"NoBytes", REG_BINARY, std::string(), "\"v\\\"\\\\\"=hex:"},
};

INSTANTIATE_TEST_SUITE_P(Values, WrittenValue, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must differ from each other.
                             return std::string(info.param.name);
                         });

// The registry editor's wrap: a backslash at column 77 or after, two spaces on the next line.
TEST_F(RegFileWriter, LongHexWrapsAsTheRegistryEditorWrapsIt) {
    // Forty bytes need about 120 characters, enough to force a wrap.
    SetValue(u"K", u"b", REG_BINARY, std::string(40, '\x11'));
    const std::string written = Written();
    // The prefix "b"=hex: takes 8 characters and 23 bytes of "11," take 69, so the backslash
    // stands at column 77, counted from zero.
    const std::string first = "\"b\"=hex:" + [] {
        std::string bytes;
        for (int i = 0; i < 23; ++i) {
            bytes += "11,";
        }
        return bytes;
    }() + "\\\r\n";
    ASSERT_NE(written.find(first), std::string::npos) << written;
    // The 3 taken off are the backslash and the CRLF.
    EXPECT_EQ(first.size() - 3, 77u);
}

TEST_F(RegFileWriter, KeyWithoutValuesIsWrittenAndRootsOnlyForTheirOwnValues) {
    // Creating A\B creates A as well. A has no values and still gets its section, while
    // HKEY_LOCAL_MACHINE, also without values, gets none.
    SetValue(u"A\\B", u"x", REG_DWORD, std::string("\1\0\0\0", 4));
    HKEY empty = NULL;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"A\\C", 0, NULL, 0, KEY_WRITE, NULL, &empty, NULL),
        ERROR_SUCCESS);
    RegCloseKey(empty);
    EXPECT_EQ(Written(), std::string(kHeader) + "\r\n[HKEY_LOCAL_MACHINE\\A]\r\n" +
                             "\r\n[HKEY_LOCAL_MACHINE\\A\\B]\r\n\"x\"=dword:00000001\r\n" +
                             "\r\n[HKEY_LOCAL_MACHINE\\A\\C]\r\n\r\n");
}

// A DWORD's eight digits only where its line stays within the reader's limit: a longer name
// gets the digits it needs, counted as written, with a backslash's escape.
struct DwordLineCase {
    const char* name;
    std::size_t plainUnits;
    // These come first in the name, and each takes two units once written.
    std::size_t backslashes;
    const char* digits;
};

class DwordAtTheLineLimit : public StandInTest,
                            public testing::WithParamInterface<DwordLineCase> {};

TEST_P(DwordAtTheLineLimit, IsPaddedOnlyWhereTheLineFits) {
    const std::u16string name =
        std::u16string(GetParam().backslashes, u'\\') + std::u16string(GetParam().plainUnits, u'n');
    SetValue(u"K", name.c_str(), REG_DWORD, std::string("\x2a\0\0\0", 4));
    const std::string written = Written();
    const std::string quoted = "\"" + std::string(2 * GetParam().backslashes, '\\') +
                               std::string(GetParam().plainUnits, 'n') +
                               "\"=dword:" + GetParam().digits + "\r\n";
    // The value's line must be the last one, with only the 2 units of the closing blank line's
    // CRLF after it.
    EXPECT_EQ(written.find(quoted), written.size() - quoted.size() - 2);
    // The limit is for the line without its CRLF.
    EXPECT_LE(quoted.size() - 2, engine::kMostLineUnits);
    // Exported a second time because Written() gives UTF-8 without the byte order mark, while the
    // reader is to get the export's own bytes.
    std::ostringstream stream;
    ASSERT_EQ(engine::WriteRegFile(stream), "");
    // Read back, the line gives the value it was written from.
    engine::ClearRegistry();
    // The result is an optional error, so false means that the text was loaded. The registry was
    // cleared first, so the value found below can only come from this load.
    ASSERT_FALSE(engine::LoadRegText(stream.str(), "export.reg")) << "the line is refused";
    DWORD number = 0;
    DWORD size = sizeof number;
    HKEY key = NULL;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(
        RegQueryValueExW(key, name.c_str(), NULL, NULL, reinterpret_cast<BYTE*>(&number), &size),
        ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(number, 42u);
}

// The longest name, as written, that leaves room for eight digits: the quotes, "=dword:" and the
// digits take 17 units.
const std::size_t kNameRoom = engine::kMostLineUnits - std::strlen("\"\"=dword:00000000");

// One unit over the room drops the padding. Two backslashes count as four units: kNameRoom - 2
// plain units and two backslashes make kNameRoom + 2 and lose the zeros, while kNameRoom - 4 fills
// the line exactly and keeps them.
INSTANTIATE_TEST_SUITE_P(
    Names, DwordAtTheLineLimit,
    testing::Values(DwordLineCase{"LongestPadded", kNameRoom, 0, "0000002a"},
                    DwordLineCase{"OneUnitLonger", kNameRoom + 1, 0, "2a"},
                    DwordLineCase{"LongerByItsEscapes", kNameRoom - 2, 2, "2a"},
                    DwordLineCase{"LongestPaddedWithEscapes", kNameRoom - 4, 2, "0000002a"}),
    [](const testing::TestParamInfo<DwordLineCase>& info) { return std::string(info.param.name); });

} // namespace
