// Entries hold copies of their texts, and making one can fail.
#include "support/CallSequence.h"

#include "fake/LocalHeap.h"
#include "ports/PortEntry.h"
#include "ports/Text.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class PortEntryTest : public StandInTest {};

TEST_F(PortEntryTest, EntryHoldsCopiesThatOutliveTheTextsItWasMadeFrom) {
    Text portName;
    ASSERT_TRUE(portName.Assign(TEXT("COM1:")));
    PortEntry* entry = PortEntry::Make(portName.Get(), TEXT("Serial"));
    ASSERT_NE(entry, nullptr);
    // The source text gets new content while the entry lives; an entry that only pointed to it
    // would now read wrongly or from released memory.
    ASSERT_TRUE(portName.Assign(TEXT("XYZ")));
    EXPECT_EQ(std::u16string(entry->PortName.Get()), u"COM1:");
    EXPECT_EQ(std::u16string(entry->Description.Get()), u"Serial");
    delete entry;
}

TEST_F(PortEntryTest, EntryAndItsTwoTextsAreThreeBlocksAllReleasedOnDelete) {
    const std::size_t before = fake::LiveLocalAllocations();
    PortEntry* entry = PortEntry::Make(TEXT("COM1:"), TEXT("Serial"));
    // Three blocks only because both texts have content: an empty text takes no storage.
    EXPECT_EQ(fake::LiveLocalAllocations(), before + 3);
    delete entry;
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
    EXPECT_EQ(fake::CountCalls("LocalFree"), 3);
}

TEST_F(PortEntryTest, DeleteReleasesTheDescriptionThenThePortNameThenTheEntry) {
    PortEntry* entry = PortEntry::Make(TEXT("COM1:"), TEXT("Serial"));
    ASSERT_NE(entry, nullptr);
    // The addresses are noted as numbers before the delete, since the entry can't be read
    // afterwards.
    const std::vector<std::uintptr_t> blocks = {
        reinterpret_cast<std::uintptr_t>(entry->Description.Get()),
        reinterpret_cast<std::uintptr_t>(entry->PortName.Get()),
        reinterpret_cast<std::uintptr_t>(entry)};
    // Clears the record, so that the freed blocks listed below are those of the delete alone.
    fake::Reset();
    delete entry;
    EXPECT_EQ(blocks, fake::FreedLocalBlocks());
}

TEST_F(PortEntryTest, MakingAnEntryWithoutMemoryGivesNullAndLeaksNothing) {
    const std::size_t before = fake::LiveLocalAllocations();
    // One step for each of the three blocks, the entry and its two texts. Whichever fails, the
    // blocks obtained before it have to be released again.
    for (int nth = 1; nth <= 3; ++nth) {
        fake::FailLocalAlloc(nth);
        EXPECT_EQ(PortEntry::Make(TEXT("COM1:"), TEXT("Serial")), nullptr) << "allocation " << nth;
        EXPECT_EQ(fake::LiveLocalAllocations(), before);
    }
}

} // namespace
