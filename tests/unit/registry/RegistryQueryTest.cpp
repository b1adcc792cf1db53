/*
 * Checks what RegQueryValueExW answers for values put into the registry through the fake's own
 * functions. The fixture opens one handle to HKEY_LOCAL_MACHINE\K before a test sets its values,
 * and the tests read through that handle, so later changes made by path must show through it.
 * Where only the content matters they use ReadValue and ReadString; where the return code, the
 * size or an untouched buffer matters they call the API directly. Buffers and outputs are filled
 * with marker values first, so that an unwanted write is seen.
 */
#include "support/RegistryReading.h"

#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

class RegistryQuery : public StandInTest {
protected:
    // The base is set up first, and the key must exist before it can be opened.
    void SetUp() override {
        StandInTest::SetUp();
        fake::CreateKey(HKEY_LOCAL_MACHINE, u"K");
        key = OpenOrNull(HKEY_LOCAL_MACHINE, u"K");
        ASSERT_NE(nullptr, key);
    }
    void TearDown() override {
        // The handle is closed before the base class takes down its part, the reverse of the order
        // in SetUp.
        RegCloseKey(key);
        StandInTest::TearDown();
    }
    HKEY key = NULL;
};

struct BytesCase {
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
};

// GoogleTest finds this by its name and the argument's type, and prints the case by its label
// instead of its raw content.
void PrintTo(const BytesCase& c, std::ostream* out) {
    *out << c.what;
}

class QueryBytes : public RegistryQuery, public testing::WithParamInterface<BytesCase> {};

TEST_P(QueryBytes, ValueKeepsItsTypeAndExactBytes) {
    fake::SetValue(HKEY_LOCAL_MACHINE, u"K", u"V", GetParam().type, GetParam().bytes);
    // ReadValue must give back the bytes with no null added and no length rounded, whatever the
    // type says about them.
    EXPECT_EQ((ValueRead{GetParam().type, GetParam().bytes}), ReadValue(key, u"V"));
}

// OddLength is five bytes of a REG_SZ, cut in the middle of its third unit. EmbeddedNulls is the
// list "A", "B" with its closing null, which a reader that stops at the first null would cut
// short.
INSTANTIATE_TEST_SUITE_P(
    Values, QueryBytes,
    testing::Values(BytesCase{"Empty", REG_BINARY, {}},
                    BytesCase{"OddLength", REG_SZ, {'C', 0, 'O', 0, 'M'}},
                    BytesCase{"EmbeddedNulls", REG_MULTI_SZ, {'A', 0, 0, 0, 'B', 0, 0, 0, 0, 0}},
                    BytesCase{"NoNullAtAll", REG_EXPAND_SZ, {'x', 0, 'y', 0}},
                    BytesCase{"UnusualType", 0x4B, {0xFF, 0x00, 0x80}},
                    BytesCase{"None", REG_NONE, {1}}),
    [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.what); });

TEST_F(RegistryQuery, SetStringKeepsTheNullAndSetDwordIsLittleEndian) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"S", u"\u00E9t");
    fake::SetDword(HKEY_LOCAL_MACHINE, u"K", u"D", 0x11223344);
    // U+00E9 and 't' take two bytes each and the null two more, which makes six.
    EXPECT_EQ((ValueRead{REG_SZ, {0xE9, 0, 't', 0, 0, 0}}), ReadValue(key, u"S"));
    EXPECT_EQ((ValueRead{REG_DWORD, {0x44, 0x33, 0x22, 0x11}}), ReadValue(key, u"D"));
}

TEST_F(RegistryQuery, NamesCompareWithoutCaseAndNullOrEmptyIsTheDefault) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"FriendlyName", u"Serial");
    // An empty name sets the key's default value, which the query finds by an empty name and by
    // NULL alike.
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"", u"default");
    EXPECT_EQ(u"Serial", ReadString(key, u"FRIENDLYNAME"));
    EXPECT_EQ(u"default", ReadString(key, u""));
    EXPECT_EQ(u"default", ReadString(key, NULL));
}

TEST_F(RegistryQuery, MissingValueIsFileNotFoundAndWritesNothing) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"Name", u"COM1:");
    DWORD type = 77;
    DWORD size = 5;
    BYTE data[4] = {9, 9, 9, 9};
    // "Nam" is the start of an existing name, so a match on a prefix would show here. The next
    // call asks for a default value that was not set, this time with a buffer.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"Nam", NULL, &type, NULL, &size));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"", NULL, &type, data, &size));
    EXPECT_EQ(77u, type);
    EXPECT_EQ(5u, size);
    EXPECT_EQ(9, data[0]);
}

TEST_F(RegistryQuery, SizeQueryAnswersTheSizeAndType) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"Name", u"COM5:");
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Name", NULL, &type, NULL, &size));
    // Five characters and the null, at two bytes each.
    EXPECT_EQ(12u, size);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    // With no outputs at all, the call still tells whether the value exists.
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Name", NULL, NULL, NULL, NULL));
}

struct BufferCase {
    DWORD bufferBytes;
    LONG expected;
};

void PrintTo(const BufferCase& c, std::ostream* out) {
    *out << c.bufferBytes << " bytes";
}

class QueryBuffer : public RegistryQuery, public testing::WithParamInterface<BufferCase> {};

// The size goes in as the room in the buffer and comes out as the value's size, 5, whether the
// bytes fit or not. With too little room no part of the value is copied. With room to spare, the
// bytes after the fifth keep their 0xEE.
TEST_P(QueryBuffer, SmallBufferGetsMoreDataAndNothingWritten) {
    fake::SetValue(HKEY_LOCAL_MACHINE, u"K", u"V", REG_BINARY, {1, 2, 3, 4, 5});
    std::vector<BYTE> data(8, 0xEE);
    DWORD size = GetParam().bufferBytes;
    EXPECT_EQ(GetParam().expected, RegQueryValueExW(key, u"V", NULL, NULL, data.data(), &size));
    EXPECT_EQ(5u, size);
    const std::vector<BYTE> expected = GetParam().expected == ERROR_SUCCESS
                                           ? std::vector<BYTE>{1, 2, 3, 4, 5, 0xEE, 0xEE, 0xEE}
                                           : std::vector<BYTE>(8, 0xEE);
    EXPECT_EQ(expected, data);
}

// Zero with a buffer is a buffer too small, not a size query, which passes NULL for the data. Four
// is one byte short and five fits exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, QueryBuffer,
                         testing::Values(BufferCase{0, ERROR_MORE_DATA},
                                         BufferCase{4, ERROR_MORE_DATA},
                                         BufferCase{5, ERROR_SUCCESS},
                                         BufferCase{8, ERROR_SUCCESS}));

TEST_F(RegistryQuery, BufferWithoutSizeIsAnInvalidParameter) {
    fake::SetDword(HKEY_LOCAL_MACHINE, u"K", u"D", 1);
    BYTE data[4] = {9, 9, 9, 9};
    // Without a size the call cannot know the buffer's room, so it is refused. Leaving out both,
    // as in the size query test, is allowed.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExW(key, u"D", NULL, NULL, data, NULL));
    EXPECT_EQ(9, data[0]);
}

TEST_F(RegistryQuery, ValueResizedBetweenSizeQueryAndRead) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"Name", u"COM5:");
    // Key and value are named in another case than they were set with, so the change must find
    // them without regard to case.
    fake::ResizeValueAfterSizeQuery(HKEY_LOCAL_MACHINE, u"k", u"NAME",
                                    {'C', 0, 'O', 0, 'M', 0, '1', 0, '0', 0, ':', 0, 0, 0});
    DWORD size = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Name", NULL, NULL, NULL, &size));
    EXPECT_EQ(12u, size);
    std::vector<BYTE> data(size, 0xEE);
    // The first query answered 12 bytes, and then the value grew to the 14 of "COM10:" and its
    // null. A buffer of the old size is now too small: it stays untouched and size gets the new
    // need.
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExW(key, u"Name", NULL, NULL, data.data(), &size));
    EXPECT_EQ(14u, size);
    EXPECT_EQ(std::vector<BYTE>(12, 0xEE), data);
    // Once only: the next pair of queries reads the new value.
    EXPECT_EQ(u"COM10:", ReadString(key, u"Name"));
    EXPECT_EQ(u"COM10:", ReadString(key, u"Name"));
}

TEST_F(RegistryQuery, DeletedValueIsGone) {
    fake::SetDword(HKEY_LOCAL_MACHINE, u"K", u"D", 1);
    fake::SetDword(HKEY_LOCAL_MACHINE, u"K", u"E", 2);
    fake::DeleteValue(HKEY_LOCAL_MACHINE, u"K", u"d");
    // Deleting from a key that does not exist must do nothing, and E must still be there
    // afterwards.
    fake::DeleteValue(HKEY_LOCAL_MACHINE, u"Missing", u"d");
    EXPECT_EQ(std::nullopt, ReadValue(key, u"D"));
    EXPECT_EQ((ValueRead{REG_DWORD, {2, 0, 0, 0}}), ReadValue(key, u"E"));
}

// A value keeps any name length and any type, on either side of where its header grows, and
// when set again with a type on the other side, in place or not.
TEST_F(RegistryQuery, LongNamesAndLargeTypesKeepTheirValues) {
    const std::vector<BYTE> bytes = {1, 2, 3, 4};
    const std::vector<BYTE> other = {5, 6, 7, 8};
    // The lengths and the types both step across 0xFFFF, the largest number that 16 bits hold.
    for (std::size_t length : {1u, 0xFFFEu, 0xFFFFu, 0x10000u}) {
        for (DWORD type : {DWORD{REG_DWORD}, DWORD{0xFFFF}, DWORD{0x10000}, DWORD{0xFFFFFFFF}}) {
            const std::u16string name(length, u'n');
            const std::u16string upper(length, u'N');
            fake::SetValue(HKEY_LOCAL_MACHINE, u"K", name, type, bytes);
            EXPECT_EQ((ValueRead{type, bytes}), ReadValue(key, upper.c_str())) << length;
            // Setting under the upper-case name must replace the value, not add a second one, so
            // the lower-case name reads the new bytes. The types go from small to large and back
            // to the first one.
            for (DWORD again : {DWORD{REG_BINARY}, DWORD{0x12345678}, type}) {
                fake::SetValue(HKEY_LOCAL_MACHINE, u"K", upper, again, other);
                EXPECT_EQ((ValueRead{again, other}), ReadValue(key, name.c_str())) << length;
            }
            // The next type uses the same name, so the value is removed to make its first set
            // create it anew.
            fake::DeleteValue(HKEY_LOCAL_MACHINE, u"K", name);
            EXPECT_EQ(std::nullopt, ReadValue(key, name.c_str())) << length;
        }
    }
}

TEST_F(RegistryQuery, SettingAgainReplacesTheValue) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"K", u"Name", u"COM5:");
    // The new value differs in type and in size, 4 bytes after 12, so nothing of the string may
    // remain.
    fake::SetDword(HKEY_LOCAL_MACHINE, u"K", u"NAME", 3);
    EXPECT_EQ((ValueRead{REG_DWORD, {3, 0, 0, 0}}), ReadValue(key, u"Name"));
}

} // namespace
