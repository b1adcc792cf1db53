// Entries and their texts: own copies, no storage for empty texts, and making them can fail.
#include "support/CallSequence.h"

#include "fake/LocalHeap.h"
#include "ports/PortEntry.h"
#include "ports/Text.h"

#include <windows.h>

#include <string>

namespace {

class PortEntryTest : public StandInTest {};

TEST_F(PortEntryTest, EmptyTextNeedsNoStorageAndReadsAsEmpty) {
    Text text;
    EXPECT_TRUE(text.Assign(TEXT("")));
    EXPECT_TRUE(text.Append(nullptr));
    EXPECT_EQ(std::u16string(text.Get()), u"");
    EXPECT_TRUE(fake::CallStrings({"LocalAlloc"}).empty());
}

TEST_F(PortEntryTest, EntryHoldsCopiesThatOutliveTheTextsItWasMadeFrom) {
    Text portName;
    ASSERT_TRUE(portName.Assign(TEXT("COM1:")));
    PortEntry* entry = PortEntry::Make(portName.Get(), TEXT("Serial"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(portName.Assign(TEXT("XYZ")));
    EXPECT_EQ(std::u16string(entry->PortName.Get()), u"COM1:");
    EXPECT_EQ(std::u16string(entry->Description.Get()), u"Serial");
    delete entry;
}

TEST_F(PortEntryTest, EntryAndItsTwoTextsAreThreeBlocksAllReleasedOnDelete) {
    const std::size_t before = fake::LiveLocalAllocations();
    PortEntry* entry = PortEntry::Make(TEXT("COM1:"), TEXT("Serial"));
    EXPECT_EQ(fake::LiveLocalAllocations(), before + 3);
    delete entry;
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
    EXPECT_EQ(fake::CountCalls("LocalFree"), 3);
}

TEST_F(PortEntryTest, MakingAnEntryWithoutMemoryGivesNullAndLeaksNothing) {
    const std::size_t before = fake::LiveLocalAllocations();
    for (int nth = 1; nth <= 3; ++nth) {
        fake::FailLocalAlloc(nth);
        EXPECT_EQ(PortEntry::Make(TEXT("COM1:"), TEXT("Serial")), nullptr) << "allocation " << nth;
        EXPECT_EQ(fake::LiveLocalAllocations(), before);
    }
}

TEST_F(PortEntryTest, TextThatCannotGrowStaysAsItWas) {
    Text text;
    ASSERT_TRUE(text.Assign(TEXT("COM1")));
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(text.Append(TEXT(":")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1");
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(text.Assign(TEXT("other")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1");
    EXPECT_TRUE(text.Append(TEXT(":")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1:");
    EXPECT_EQ(text.Length(), 5u);
}

TEST_F(PortEntryTest, TextKeepsUnitsGivenByLengthAndIsTerminated) {
    const WCHAR units[] = {u'A', u'B', u'C', u'D'};
    Text text;
    ASSERT_TRUE(text.Assign(units, 3));
    EXPECT_EQ(text.Length(), 3u);
    EXPECT_EQ(std::u16string(text.Get()), u"ABC");
}

TEST_F(PortEntryTest, JoinedTextIsOneBlockAndAFailedJoinKeepsTheText) {
    Text path;
    ASSERT_TRUE(path.Assign(TEXT("old")));
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(path.AssignJoined(TEXT("Drivers\\Active\\"), TEXT("01")));
    EXPECT_EQ(std::u16string(path.Get()), u"old");
    const std::size_t before = fake::LiveLocalAllocations();
    ASSERT_TRUE(path.AssignJoined(TEXT("Drivers\\Active\\"), TEXT("01")));
    EXPECT_EQ(std::u16string(path.Get()), u"Drivers\\Active\\01");
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
    ASSERT_TRUE(path.AssignJoined(TEXT("Drivers"), nullptr));
    EXPECT_EQ(std::u16string(path.Get()), u"Drivers");
}

} // namespace
