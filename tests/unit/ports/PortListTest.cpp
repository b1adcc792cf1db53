// The list's storage: indices, growth, ownership and its two failures.
#include "support/CallSequence.h"

#include "fake/LocalHeap.h"
#include "ports/PortList.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace {

class PortListTest : public StandInTest {};

// Makes an entry on the heap. The list takes it over when Add succeeds and deletes it later; when
// Add throws, it still belongs to the test. EXPECT_NE is used because ASSERT macros cannot leave a
// function that returns a value.
PortEntry* Entry(LPCWSTR portName, LPCWSTR description = TEXT("")) {
    PortEntry* entry = PortEntry::Make(portName, description);
    EXPECT_NE(entry, nullptr);
    return entry;
}

TEST_F(PortListTest, NewListIsEmptyAndClearingItAllocatesAndFreesNothing) {
    PortList list;
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    // Read while the list still exists, so it covers construction and both counts as well as
    // Clear. Clearing a list without storage must not even reach LocalFree.
    EXPECT_TRUE(fake::CallStrings({"LocalAlloc", "LocalFree"}).empty());
}

TEST_F(PortListTest, CapacityFollowsTheGrowthPolicyAsEntriesAreAdded) {
    // count after the Add -> capacity: exact first slot, steps of 4 up to a count of 40, then
    // count/8 slots.
    const std::vector<std::pair<UINT, UINT>> capacities = {{1, 1},   {2, 5},   {5, 5},   {6, 9},
                                                           {10, 13}, {37, 37}, {38, 41}, {41, 41},
                                                           {42, 46}, {46, 46}, {47, 51}};
    PortList list;
    UINT count = 0;
    // One list grows through all the rows; each row adds only the entries still missing. A full
    // list of 37 grows by 4 to 41, as 37 / 8 is only 4. At 41 the step is 41 / 8 = 5, giving 46,
    // and at 46 it is 5 again, giving 51.
    for (const auto& [countAfter, capacity] : capacities) {
        while (count < countAfter) {
            // Add returns the index of the new entry, which is the count before the call.
            ASSERT_EQ(list.Add(Entry(TEXT("COM1:"))), count);
            ++count;
        }
        EXPECT_EQ(list.GetCapacity(), capacity) << "after " << countAfter << " entries";
    }
}

TEST_F(PortListTest, LargeListsGrowByAnEighthOfTheCountButNeverByMoreThan1024Slots) {
    PortList list;
    std::vector<std::pair<UINT, UINT>> growths; // count before the Add, slots added
    // 9300 is enough to see both sides of the limit. Under the policy a full list of 7715 grows by
    // 7715 / 8 = 964 to 8679. There an eighth would be 1084, so the step is cut to 1024 and the
    // capacity becomes 9703, which this loop does not fill.
    while (list.GetCount() < 9300) {
        const UINT capacity = list.GetCapacity();
        const UINT count = list.GetCount();
        list.Add(Entry(TEXT("C")));
        if (list.GetCapacity() != capacity) {
            growths.push_back({count, list.GetCapacity() - capacity});
        }
    }
    ASSERT_GE(growths.size(), 2u);
    const auto& [lastCount, lastStep] = growths.back();
    const auto& [earlierCount, earlierStep] = growths[growths.size() - 2];
    EXPECT_GE(lastCount, 8200u); // an eighth of it would be more than 1024
    EXPECT_EQ(lastStep, 1024u);
    EXPECT_EQ(earlierStep, earlierCount / 8);
}

TEST_F(PortListTest, EntriesComeBackInTheOrderOfAddWithDuplicatesAndEmptyDescriptions) {
    PortList list;
    // The first and third entries are equal in both texts. Add neither merges nor sorts, so both
    // stay, each at its own index.
    list.Add(Entry(TEXT("COM8:"), TEXT("Modem")));
    list.Add(Entry(TEXT("COM1:")));
    list.Add(Entry(TEXT("COM8:"), TEXT("Modem")));
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(std::u16string(list.GetAt(0).PortName.Get()), u"COM8:");
    EXPECT_EQ(std::u16string(list.GetAt(1).PortName.Get()), u"COM1:");
    EXPECT_EQ(std::u16string(list.GetAt(1).Description.Get()), u"");
    EXPECT_EQ(std::u16string(list.GetAt(2).PortName.Get()), u"COM8:");
    EXPECT_EQ(std::u16string(list.GetAt(2).Description.Get()), u"Modem");
}

TEST_F(PortListTest, GetAtTheCountRaisesInvalidArgumentAndChangesNothing) {
    PortList list;
    // The count is the first index out of range, tried with zero, one and two entries. The entry
    // added at the end of each round sets up the next one.
    for (int filled = 0; filled < 3; ++filled) {
        try {
            list.GetAt(list.GetCount());
            ADD_FAILURE() << "no failure raised with " << filled << " entries";
        } catch (const PortListFailure& failure) {
            EXPECT_EQ(failure.Code(), E_INVALIDARG);
        }
        EXPECT_EQ(list.GetCount(), static_cast<UINT>(filled));
        list.Add(Entry(TEXT("COM1:")));
    }
}

TEST_F(PortListTest, ClearDeletesEveryEntryAndTheStorageAndTheListFillsAgainFromZero) {
    const std::size_t before = fake::LiveLocalAllocations();
    PortList list;
    list.Add(Entry(TEXT("COM1:"), TEXT("Serial")));
    list.Add(Entry(TEXT("COM2:")));
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
    // After Clear the list behaves like a new one: the index starts at 0 and the first slot is
    // allocated exactly, giving a capacity of 1 and not the earlier 5.
    EXPECT_EQ(list.Add(Entry(TEXT("COM3:"))), 0u);
    EXPECT_EQ(list.GetCapacity(), 1u);
}

TEST_F(PortListTest, ClearDeletesTheEntriesFromIndexZeroUpwardThenTheStorage) {
    PortList list;
    std::vector<std::uintptr_t> blocks; // each entry's description, port name and itself
    // The addresses are noted in the order in which deleting an entry frees them: its description,
    // its port name, then the entry's own block. They have to be collected before Clear, as the
    // entries are gone afterwards.
    for (LPCWSTR name : {TEXT("COM1:"), TEXT("COM2:"), TEXT("COM3:")}) {
        PortEntry* entry = Entry(name, TEXT("Serial"));
        blocks.push_back(reinterpret_cast<std::uintptr_t>(entry->Description.Get()));
        blocks.push_back(reinterpret_cast<std::uintptr_t>(entry->PortName.Get()));
        blocks.push_back(reinterpret_cast<std::uintptr_t>(entry));
        list.Add(entry);
    }
    // Adding three entries grew the storage from 1 to 5 slots and freed the old block. The reset
    // keeps that release out of the list below, which then holds 3 * 3 blocks and the storage, 10
    // in all.
    fake::Reset();
    list.Clear();
    std::vector<std::uintptr_t> freed = fake::FreedLocalBlocks();
    ASSERT_EQ(freed.size(), blocks.size() + 1);
    freed.pop_back(); // the storage
    EXPECT_EQ(freed, blocks);
}

TEST_F(PortListTest, DestroyingTheListReleasesEverything) {
    const std::size_t before = fake::LiveLocalAllocations();
    {
        // The inner scope ends the list's life before the count is compared. Seven entries take
        // the capacity through 1, 5 and 9, so storage replaced on the way is covered too.
        PortList list;
        for (int i = 0; i < 7; ++i) {
            list.Add(Entry(TEXT("COM1:"), TEXT("Serial")));
        }
    }
    EXPECT_EQ(fake::LiveLocalAllocations(), before);
}

TEST_F(PortListTest, AddThatCannotGrowRaisesOutOfMemoryAndLeavesListAndEntryAlone) {
    PortList list;
    // Five entries fill the capacity of 5 exactly, so the sixth Add has to allocate.
    for (int i = 0; i < 5; ++i) {
        list.Add(Entry(TEXT("COM1:")));
    }
    // Made before the failure is armed; otherwise the entry's own allocation would fail instead of
    // the list's growth.
    PortEntry* entry = Entry(TEXT("COM6:"), TEXT("Serial"));
    fake::FailLocalAlloc(1);
    try {
        list.Add(entry);
        ADD_FAILURE() << "no failure raised";
    } catch (const PortListFailure& failure) {
        EXPECT_EQ(failure.Code(), E_OUTOFMEMORY);
    }
    EXPECT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetCapacity(), 5u);
    EXPECT_EQ(std::u16string(list.GetAt(4).PortName.Get()), u"COM1:");
    // Still the caller's: readable, and it can be handed in again once memory is there.
    EXPECT_EQ(std::u16string(entry->Description.Get()), u"Serial");
    EXPECT_EQ(list.Add(entry), 5u);
    EXPECT_EQ(list.GetCapacity(), 9u);
}

TEST_F(PortListTest, FirstAddThatCannotGetStorageRaisesAndLeavesTheListWithout) {
    PortList list;
    PortEntry* entry = Entry(TEXT("COM1:"));
    fake::FailLocalAlloc(1);
    EXPECT_THROW(list.Add(entry), PortListFailure);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    // The failed Add did not take the entry over, so the test has to delete it.
    delete entry;
}

TEST_F(PortListTest, GrowthKeepsTheEntriesInTheirSlotsAndReleasesTheOldStorage) {
    PortList list;
    list.Add(Entry(TEXT("COM1:")));
    const PortEntry* first = &list.GetAt(0);
    PortEntry* second = Entry(TEXT("COM2:"));
    // Counted with the second entry already made, so the only changes left are the new storage
    // block and the release of the old one, which cancel out.
    const std::size_t live = fake::LiveLocalAllocations();
    list.Add(second); // 1 -> 5 slots: new storage in, old storage out
    EXPECT_EQ(list.GetCapacity(), 5u);
    EXPECT_EQ(fake::LiveLocalAllocations(), live);
    // The slots hold pointers, so growth moves the pointers and not the entries. References
    // obtained from GetAt earlier stay good across an Add.
    EXPECT_EQ(&list.GetAt(0), first);
    EXPECT_EQ(&list.GetAt(1), second);
}

} // namespace
