// Texts: no storage while empty, and a change that cannot get memory leaves the text as it was.
#include "support/CallSequence.h"

#include "fake/LocalHeap.h"
#include "ports/Text.h"

#include <windows.h>

#include <string>

namespace {

class TextTest : public StandInTest {};

TEST_F(TextTest, EmptyTextNeedsNoStorageAndReadsAsEmpty) {
    Text text;
    EXPECT_TRUE(text.Assign(TEXT("")));
    // Null counts as nothing to append, which succeeds.
    EXPECT_TRUE(text.Append(nullptr));
    EXPECT_EQ(std::u16string(text.Get()), u"");
    EXPECT_TRUE(fake::CallStrings({"LocalAlloc"}).empty());
}

TEST_F(TextTest, TextThatCannotGrowStaysAsItWas) {
    Text text;
    ASSERT_TRUE(text.Assign(TEXT("COM1")));
    // Set after the first Assign, so it hits the block that the longer text needs.
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(text.Append(TEXT(":")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1");
    // One setting fails one allocation. It has to be set again for the Assign, and the Append
    // after that succeeds.
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(text.Assign(TEXT("other")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1");
    EXPECT_TRUE(text.Append(TEXT(":")));
    EXPECT_EQ(std::u16string(text.Get()), u"COM1:");
    EXPECT_EQ(text.Length(), 5u);
}

TEST_F(TextTest, TextKeepsUnitsGivenByLengthAndIsTerminated) {
    const WCHAR units[] = {u'A', u'B', u'C', u'D'};
    Text text;
    // The array has no null and a fourth unit, so the text must stop at the length given and add
    // its own end.
    ASSERT_TRUE(text.Assign(units, 3));
    EXPECT_EQ(text.Length(), 3u);
    EXPECT_EQ(std::u16string(text.Get()), u"ABC");
}

TEST_F(TextTest, JoinedTextIsOneBlockAndAFailedJoinKeepsTheText) {
    Text path;
    ASSERT_TRUE(path.Assign(TEXT("old")));
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(path.AssignJoined(TEXT("Drivers\\Active\\"), TEXT("01")));
    EXPECT_EQ(std::u16string(path.Get()), u"old");
    // Counted while "old" still holds its block. The join replaces it with one block, so an
    // unchanged number shows that nothing temporary was left behind.
    const std::size_t before = fake::LiveLocalAllocations();
    ASSERT_TRUE(path.AssignJoined(TEXT("Drivers\\Active\\"), TEXT("01")));
    EXPECT_EQ(std::u16string(path.Get()), u"Drivers\\Active\\01");
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
    // A null second part is taken as empty.
    ASSERT_TRUE(path.AssignJoined(TEXT("Drivers"), nullptr));
    EXPECT_EQ(std::u16string(path.Get()), u"Drivers");
}

} // namespace
