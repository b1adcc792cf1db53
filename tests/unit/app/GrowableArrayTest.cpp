// The storage under the loop's lists and the loop registry.
#include "app/GrowableArray.h"
#include "fake/LocalHeap.h"
#include "support/CallSequence.h"

#include <vector>

namespace {

class GrowableArrayTest : public StandInTest {};

// Copies the items out by index, so a comparison covers both their number and their order.
std::vector<int> Contents(const GrowableArray<int>& array) {
    std::vector<int> items;
    for (UINT i = 0; i < array.Count(); ++i) {
        items.push_back(array[i]);
    }
    return items;
}

TEST_F(GrowableArrayTest, AppendedItemsKeepTheirOrderAcrossGrowth) {
    GrowableArray<int> array;
    std::vector<int> expected;
    // Multiplying by 7 makes each value after the first differ from its index, so a mixed-up index
    // would show.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(array.Append(i * 7));
        expected.push_back(i * 7);
    }
    EXPECT_EQ(expected, Contents(array));
}

TEST_F(GrowableArrayTest, FailedGrowthKeepsEveryItemAndLaterGrowthWorks) {
    GrowableArray<int> array;
    std::vector<int> expected;
    fake::FailLocalAlloc(3); // the first two growths succeed
    int next = 0;
    // The value is added to expected only after Append took it, so the refused one is in neither
    // list.
    while (array.Append(next)) {
        expected.push_back(next++);
        ASSERT_LT(next, 1000);
    }
    // Two requests were served and the third refused.
    EXPECT_EQ(3, fake::CountCalls("LocalAlloc"));
    EXPECT_EQ(expected, Contents(array));

    // The failure applies to that one request, so the same array can grow again.
    EXPECT_TRUE(array.Append(-1));
    expected.push_back(-1);
    EXPECT_EQ(expected, Contents(array));
}

TEST_F(GrowableArrayTest, RemoveAtKeepsTheOrderOfTheRest) {
    // First, inner and last position; removing index 3 leaves nothing behind it to move up.
    const struct {
        UINT index;
        std::vector<int> rest;
    } cases[] = {
        {0, {2, 3, 4}},
        {1, {1, 3, 4}},
        {3, {1, 2, 3}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.index);
        GrowableArray<int> array;
        for (int item : {1, 2, 3, 4}) {
            array.Append(item);
        }
        array.RemoveAt(row.index);
        EXPECT_EQ(row.rest, Contents(array));
    }
}

TEST_F(GrowableArrayTest, ReserveFailureLeavesTheArrayAsItWas) {
    GrowableArray<int> array;
    array.Append(5);
    fake::FailLocalAlloc(1);
    // Room for 64 items is more than the array has, so Reserve must ask for storage and meet the
    // failure.
    EXPECT_FALSE(array.Reserve(64));
    EXPECT_EQ(std::vector<int>{5}, Contents(array));
}

TEST_F(GrowableArrayTest, ReleaseAndDestructionGiveTheStorageBack) {
    const std::size_t blocksBefore = fake::LiveLocalAllocations();
    {
        GrowableArray<int> array;
        for (int i = 0; i < 10; ++i) {
            array.Append(i);
        }
        array.Release();
        EXPECT_EQ(0u, array.Count());
        EXPECT_EQ(blocksBefore, fake::LiveLocalAllocations());
        // A released array must be usable again, and this item gives the destructor storage to
        // free.
        array.Append(1);
    }
    EXPECT_EQ(blocksBefore, fake::LiveLocalAllocations());
}

} // namespace
