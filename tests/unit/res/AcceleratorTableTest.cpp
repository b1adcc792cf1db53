/*
 * Checks the program's compiled accelerator table against a fixed list of shortcuts. Each test
 * decodes the table or the string table afresh from the shared resource set, so the tests don't
 * depend on each other's order.
 */
#include "AcceleratorTable.h"
#include "CompiledResources.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace resources {
namespace {

struct ExpectedShortcut {
    char key; // Ctrl + this key; letters are their own virtual-key codes
    std::uint16_t command;
    const char* commandString;
};

const ExpectedShortcut kShortcuts[] = {
    {'Q', 57665, "Quit"}, {'N', 57600, "New"}, {'O', 57601, "Open"}, {'S', 57603, "Save"},
    {'Z', 57643, "Undo"}, {'X', 57635, "Cut"}, {'C', 57634, "Copy"}, {'V', 57637, "Paste"},
};

std::vector<Accelerator> ReadTable() {
    const Resource* resource = Lookup(CompiledResources(), kAccelerator, 128);
    // An empty table lets the caller go on to its own assertion, which fails before any entry is
    // indexed.
    if (resource == nullptr) {
        ADD_FAILURE() << "no accelerator table 128";
        return {};
    }
    // Eight shortcuts at 8 bytes an entry make 64 bytes.
    EXPECT_EQ(8u * std::size(kShortcuts), resource->data.size());
    return ReadAcceleratorTable(resource->data);
}

TEST(AcceleratorTable, HoldsTheEightCtrlShortcutsInOrder) {
    const std::vector<Accelerator> table = ReadTable();
    ASSERT_EQ(std::size(kShortcuts), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::string("Ctrl+") + kShortcuts[i].key);
        EXPECT_EQ(kShortcuts[i].key, table[i].key);
        EXPECT_EQ(kShortcuts[i].command, table[i].command);
        EXPECT_EQ(0, table[i].padding);
    }
}

TEST(AcceleratorTable, OnlyTheLastEntryCarriesTheEndMark) {
    const std::vector<Accelerator> table = ReadTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The mark must be on the final entry alone: 0x01 | 0x08 gives 0x09 for the others, and
        // adding 0x80 gives 0x89 for the last.
        const std::uint16_t end = i + 1 == table.size() ? kLastEntry : 0;
        EXPECT_EQ(kVirtualKey | kControlKey | end, table[i].flags) << "entry " << i;
    }
}

TEST(AcceleratorTable, EachCommandHasItsString) {
    const auto strings = ReadStringTable(CompiledResources());
    for (const ExpectedShortcut& shortcut : kShortcuts) {
        ASSERT_EQ(1u, strings.count(shortcut.command)) << shortcut.command;
        // The stored strings keep their terminating zero, so command 57665 must print as Quit
        // followed by a visible \0.
        EXPECT_EQ(std::string(shortcut.commandString) + "\\0",
                  Printable(strings.at(shortcut.command)));
    }
}

} // namespace
} // namespace resources
