/*
 * Compares the compiled string table with a full list of ids and texts, then reads one block
 * directly to check how a string is stored. The maps are compared in Printable form, so a missing
 * terminating zero shows in the failure text.
 */
#include "StringTable.h"
#include "CompiledResources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace resources {
namespace {

// The texts are listed without their terminating zero, which the test appends before comparing.
const std::map<std::uint16_t, std::u16string> kStrings = {
    {128, u"Tavrino"},
    {57345, u"Ready"},
    {57600, u"New"},
    {57601, u"Open"},
    {57602, u"Close"},
    {57603, u"Save"},
    {57632, u"Erase"},
    {57633, u"Erase All"},
    {57634, u"Copy"},
    {57635, u"Cut"},
    {57636, u"Find"},
    {57637, u"Paste"},
    {57640, u"Repeat"},
    {57641, u"Replace"},
    {57642, u"Select All"},
    {57643, u"Undo"},
    {57644, u"Redo"},
    {57653, u"Split to panes"},
    {57664, u"Program information"},
    {57665, u"Quit"},
    {57680, u"Next Pane"},
    {57681, u"Previous Pane"},
    {59280, u"Done"},
    {59281, u"Cancel"},
    {59282, u"Menu"},
    {59283, u"Action"},
    {59394, u"Full screen"},
};

// Each string is stored with its terminating zero, counted in its stored length.
TEST(StringTable, HoldsExactlyTheListedStringsEachWithItsZero) {
    std::map<std::uint16_t, std::string> expected;
    for (const auto& [id, text] : kStrings) {
        expected[id] = Printable(text + u'\0');
    }
    std::map<std::uint16_t, std::string> actual;
    for (const auto& [id, stored] : ReadStringTable(CompiledResources())) {
        actual[id] = Printable(stored);
    }
    EXPECT_EQ(expected, actual);
}

TEST(StringTable, ApplicationNameIsStoredAsEightUnits) {
    // String 128 lies in block 128 / 16 + 1 = 9, at position 128 % 16 = 0.
    const Resource* block = Lookup(CompiledResources(), kString, 128 / kStringsPerBlock + 1);
    ASSERT_NE(nullptr, block);
    const std::u16string stored = ReadStringBlock(block->data).at(128 % kStringsPerBlock);
    // Seven letters and the terminating zero.
    EXPECT_EQ(8u, stored.size());
    EXPECT_EQ(u"Tavrino", stored.substr(0, 7));
    EXPECT_EQ(u'\0', stored.back());
}

} // namespace
} // namespace resources
