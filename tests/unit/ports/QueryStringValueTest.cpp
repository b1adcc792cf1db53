// Reading one registry value as text: what the text becomes, the calls made, and every way
// the read can fail leaving the text as it was.
#include "support/CallSequence.h"
#include "support/PortChecks.h"

#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Stores one value under a key of the fake registry, reads it through PortList::QueryStringValue
// into a text that already holds "old", and checks the returned code, the text and the recorded
// calls. The fixture opens the key and fills the text, then marks its place in the call list, so
// that call comparisons begin after the setup. Three tables drive the parameterised tests: stored
// bytes, a scripted failing call, and a value that changes between the size query and the read.
// After each test the fixture also checks that the count of live local blocks is back where it
// began.
const std::u16string kInstance = u"Drivers\\Active\\10";

// Low byte first, as the registry holds UTF-16: u"CO" gives 43 00 4F 00. No null is added, so a
// case that wants one writes it in its literal.
std::vector<BYTE> Units(const std::u16string& units) {
    std::vector<BYTE> bytes;
    for (char16_t unit : units) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

class QueryStringValueTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        fake::CreateKey(HKEY_LOCAL_MACHINE, kInstance);
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstance.c_str(), 0, KEY_READ, &key_), 0);
        // Counted before the text gets its first block, so that TearDown, which clears the text,
        // must arrive at the same number.
        liveBefore_ = fake::LiveLocalAllocations();
        // The text needs content of its own: "old" tells a text left alone from one that was
        // emptied.
        ASSERT_TRUE(text_.Assign(TEXT("old")));
        // Taken last, so that neither the opening of the key nor the block for "old" appears in
        // what CallsSince returns.
        mark_ = fake::Calls().size();
    }
    void TearDown() override {
        // The member text_ outlives TearDown and still owns a block here, which would otherwise
        // count as a leak.
        text_.Clear();
        EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore_) << "a buffer was not released";
        RegCloseKey(key_);
        StandInTest::TearDown();
    }
    LONG Read(LPCWSTR name = TEXT("Name")) { return PortList::QueryStringValue(key_, name, text_); }
    std::u16string TextNow() const { return text_.Get(); }

    HKEY key_ = nullptr;
    Text text_;
    std::size_t liveBefore_ = 0;
    std::size_t mark_ = 0;
};

struct ValueCase {
    // Serves as the printed label and, with its blanks replaced, as the test's name, so it must
    // stay unique after that replacement.
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
    LONG result;
    // What the text holds after the read, which is "old" where the read is to fail.
    std::u16string text;
};

// GoogleTest finds this overload by the argument's type and prints the label instead of a dump of
// the struct's bytes.
void PrintTo(const ValueCase& value, std::ostream* out) {
    *out << value.what;
}

class ValueCases : public QueryStringValueTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(ValueCases, TextIsTheUnitsBeforeTheFirstNullOfWhatWasWritten) {
    const ValueCase& value = GetParam();
    fake::SetValue(HKEY_LOCAL_MACHINE, kInstance, u"Name", value.type, value.bytes);
    EXPECT_EQ(Read(), value.result);
    EXPECT_EQ(TextNow(), value.text);
}

// The type plays no part in the result: the REG_DWORD bytes 42 00 41 00 are read as the units
// 0x0042 and 0x0041, "BA". The s suffix keeps the nulls inside a literal; without it u"AB\0CD\0"
// would end after "AB" and the case would test nothing. In the odd case 3 bytes hold one whole
// unit, so the second query has room for 2 bytes and answers ERROR_MORE_DATA.
INSTANTIATE_TEST_SUITE_P(
    QueryStringValue, ValueCases,
    testing::Values(ValueCase{"terminated string", REG_SZ, Units(u"COM1:\0"s), 0, u"COM1:"},
                    ValueCase{"zero bytes", REG_SZ, {}, 0, u""},
                    ValueCase{"no null unit", REG_BINARY, Units(u"COM2"), 0, u"COM2"},
                    ValueCase{"null in the middle", REG_SZ, Units(u"AB\0CD\0"s), 0, u"AB"},
                    ValueCase{"number one", REG_DWORD, {1, 0, 0, 0}, 0, u"\x0001"},
                    ValueCase{"number of two units", REG_DWORD, {0x42, 0, 0x41, 0}, 0, u"BA"},
                    ValueCase{"non-ASCII units", REG_SZ, Units(u"K\u00e4bel\u4e32\0"s), 0,
                              u"K\u00e4bel\u4e32"},
                    // The last byte has no room in a buffer of whole units: the value is not read.
                    ValueCase{"odd byte count", REG_SZ, {0x41, 0, 0x42}, ERROR_MORE_DATA, u"old"}),
    [](const testing::TestParamInfo<ValueCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here: "non-ASCII units" becomes
        // "non_ASCII_units". The cast is needed because isalnum is undefined for a negative char.
        for (const char* c = info.param.what; *c; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// A text stored with its null, as registry texts are, needs no second block.
TEST_F(QueryStringValueTest, AsksForTheSizeThenReadsIntoABufferThatBecomesTheText) {
    // SetString stores the null too: 5 letters and the null are 6 units, the 12 bytes that the
    // calls below ask for.
    fake::SetString(HKEY_LOCAL_MACHINE, kInstance, u"Name", u"COM1:");
    ASSERT_EQ(Read(), 0);
    EXPECT_EQ(TextNow(), u"COM1:");
    // The single LocalFree is for "old". The buffer itself is not freed here, because the text now
    // owns it and gives it up in TearDown.
    EXPECT_TRUE(SameCalls(
        {
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, null, 0))",
            "LocalAlloc(0x0, 12)",
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, ptr, 12))",
            "LocalFree(ptr)", // the text it replaced
        },
        CallsSince(mark_, {"RegQueryValueExW", "LocalAlloc", "LocalFree"})));
}

// Without a null there is no room to end the text in the buffer: the text is a copy.
TEST_F(QueryStringValueTest, ValueWithoutItsNullIsCopiedAndTheBufferReleased) {
    // SetValue stores exactly these 10 bytes. The copy needs a sixth unit for its null, hence the
    // second block of 12.
    fake::SetValue(HKEY_LOCAL_MACHINE, kInstance, u"Name", REG_SZ, Units(u"COM1:"));
    ASSERT_EQ(Read(), 0);
    EXPECT_EQ(TextNow(), u"COM1:");
    EXPECT_TRUE(SameCalls(
        {
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, null, 0))",
            "LocalAlloc(0x0, 10)",
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, ptr, 10))",
            "LocalAlloc(0x0, 12)", // the text's own copy
            "LocalFree(ptr)",      // the text it replaced, then the buffer
            "LocalFree(ptr)",
        },
        CallsSince(mark_, {"RegQueryValueExW", "LocalAlloc", "LocalFree"})));
}

// Nothing to read is read all the same: a value of 0 bytes takes both queries, as any other.
TEST_F(QueryStringValueTest, ValueOfZeroBytesIsReadWithBothQueries) {
    fake::SetValue(HKEY_LOCAL_MACHINE, kInstance, u"Name", REG_SZ, {});
    ASSERT_EQ(Read(), 0);
    EXPECT_EQ(TextNow(), u"");
    // One LocalAlloc, of size 0, is expected: the empty text needs no block of its own. LocalFree
    // is not among the calls compared here.
    EXPECT_TRUE(SameCalls(
        {
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, null, 0))",
            "LocalAlloc(0x0, 0)",
            R"(RegQueryValueExW(hkey:Drivers\Active\10, "Name", null, ptr, ptr, 0))",
        },
        CallsSince(mark_, {"RegQueryValueExW", "LocalAlloc"})));
}

TEST_F(QueryStringValueTest, MissingValueReturnsTheFirstQuerysCodeAndAllocatesNothing) {
    // No value of this name was set, so the size query itself fails and the read stops before it
    // asks for a buffer.
    EXPECT_EQ(Read(TEXT("Key")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TextNow(), u"old");
    EXPECT_TRUE(
        SameCalls({R"(RegQueryValueExW(hkey:Drivers\Active\10, "Key", null, ptr, null, 0))"},
                  CallsSince(mark_, {"RegQueryValueExW", "LocalAlloc"})));
}

struct FaultCase {
    const char* what;
    const char* function;
    // Which call of that function gets the answer, counted from 1 at the moment of scripting. The
    // block made for "old" in SetUp is therefore not counted, and the first LocalAlloc is the
    // read's buffer.
    int nth;
    // A registry error code for RegQueryValueExW; for LocalAlloc, 0 is the null pointer of a
    // failed allocation.
    LONG answer;
    LONG result;
    // How many times the registry is asked before the read gives up: 1 if the size query or the
    // buffer fails, 2 if a later step does.
    int queries;
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.what;
}

class FaultCases : public QueryStringValueTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultCases, FailureLeavesTheTextAndReleasesTheBuffer) {
    const FaultCase& fault = GetParam();
    // Without its null, so that the text needs a block of its own.
    fake::SetValue(HKEY_LOCAL_MACHINE, kInstance, u"Name", REG_SZ, Units(u"COM1:"));
    fake::ScriptAnswer(fault.function, fault.nth, fault.answer);
    EXPECT_EQ(Read(), fault.result);
    EXPECT_EQ(TextNow(), u"old");
    EXPECT_EQ(fake::CountCalls("RegQueryValueExW"), fault.queries);
}

// In NoMemoryForTheText both queries succeed and the copy's block is refused, so the buffer has to
// be released on that path as well; the block count in TearDown shows whether it was. The codes 5
// and 1018 must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    QueryStringValue, FaultCases,
    testing::Values(FaultCase{"SizeQueryFails", "RegQueryValueExW", 1, 5, 5, 1},
                    FaultCase{"NoBuffer", "LocalAlloc", 1, 0, ERROR_NOT_ENOUGH_MEMORY, 1},
                    FaultCase{"ReadFails", "RegQueryValueExW", 2, 1018, 1018, 2},
                    FaultCase{"NoMemoryForTheText", "LocalAlloc", 2, 0, ERROR_NOT_ENOUGH_MEMORY,
                              2}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

// Between the two queries the value changes: a larger one is not read, a smaller one gives
// only what the second query wrote.
struct ResizeCase {
    const char* what;
    std::u16string stored;
    // The bytes the value holds by the time the second query runs, with a null only where the case
    // writes one.
    std::vector<BYTE> afterSizeQuery;
    LONG result;
    std::u16string text;
};

void PrintTo(const ResizeCase& resize, std::ostream* out) {
    *out << resize.what;
}

class ResizeCases : public QueryStringValueTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeCases, ValueChangedSinceTheSizeQueryIsReadOnlyWhereItFits) {
    const ResizeCase& resize = GetParam();
    // The size query sees this value, so it fixes the size of the buffer; the change set up on the
    // next line comes after that query.
    fake::SetString(HKEY_LOCAL_MACHINE, kInstance, u"Name", resize.stored);
    fake::ResizeValueAfterSizeQuery(HKEY_LOCAL_MACHINE, kInstance, u"Name", resize.afterSizeQuery);
    EXPECT_EQ(Read(), resize.result);
    EXPECT_EQ(TextNow(), resize.text);
}

// "COM1:" with its null asks for 12 bytes and "COM10:" needs 14, so the grown value does not fit
// and "old" stays. The other way round, the buffer has 14 bytes and the second query writes 4: the
// text must end after "CO", with no null to mark the place and without taking in the rest of the
// buffer.
INSTANTIATE_TEST_SUITE_P(
    QueryStringValue, ResizeCases,
    testing::Values(ResizeCase{"Grew", u"COM1:", Units(u"COM10:\0"s), ERROR_MORE_DATA, u"old"},
                    ResizeCase{"Shrank", u"COM10:", Units(u"CO"), 0, u"CO"}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.what); });

} // namespace
