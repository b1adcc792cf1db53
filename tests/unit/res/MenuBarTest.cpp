/*
 * Checks the compiled menu bars word for word against a table of expected definitions, then checks
 * that the string ids they carry exist in the compiled string table. Each test finds a bar with
 * Lookup by its raw-data id, stops on a null result before using it, and decodes it with
 * ReadMenuBar. The button helpers fill in the words that buttons of one kind share, so the table
 * states only what differs.
 */
#include "MenuBar.h"
#include "CompiledResources.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resources {
namespace {

constexpr std::uint16_t kNoImage = 0xFFFE;
constexpr std::uint16_t kEnabled = 4;
constexpr std::uint16_t kPlain = 0x10;
constexpr std::uint16_t kDropDown = 0x18;
constexpr std::uint16_t kNoMenu = 0xFFFF;

// The command number doubles as the label id, so command 59280 is labelled with string 59280. The
// tooltip word stays 0, which the string check below accepts as no string.
MenuBarButton TextButton(std::uint16_t command, std::uint16_t style, std::uint16_t popup) {
    return {kNoImage, command, kEnabled, style, command, 0, popup};
}

// The reverse of a text button: the label is 0 and the command number doubles as the tooltip id.
MenuBarButton ImageButton(std::uint16_t image, std::uint16_t command) {
    return {image, command, kEnabled, kPlain, 0, command, kNoMenu};
}

struct ExpectedBar {
    std::uint16_t id;
    std::uint16_t menu;
    std::vector<MenuBarButton> buttons;
};

// The resource id and the menu word are separate numbers: bar 59394 states menu 128, while the
// other bars repeat their own id.
const ExpectedBar kBars[] = {
    {59139, 59139, {TextButton(59280, kPlain, kNoMenu), TextButton(59281, kPlain, kNoMenu)}},
    {59137, 59137, {TextButton(59280, kPlain, kNoMenu)}},
    {59138, 59138, {TextButton(59281, kPlain, kNoMenu)}},
    {59394, 128, {TextButton(59283, kPlain, kNoMenu), TextButton(59282, kDropDown, 0)}},
    {128,
     128,
     {TextButton(59282, kDropDown, 0), ImageButton(0, 57600), ImageButton(1, 57601),
      ImageButton(2, 57603), ImageButton(3, 57635), ImageButton(4, 57634), ImageButton(5, 57637),
      ImageButton(6, 57664)}},
};

// Writes the words in stored order, so a failed comparison shows which one differs.
std::string Describe(const MenuBarButton& b) {
    return "(" + std::to_string(b.image) + ", " + std::to_string(b.command) + ", " +
           std::to_string(b.state) + ", " + std::to_string(b.style) + ", " +
           std::to_string(b.label) + ", " + std::to_string(b.tooltip) + ", " +
           std::to_string(b.popup) + ")";
}

std::vector<std::string> Describe(const std::vector<MenuBarButton>& buttons) {
    std::vector<std::string> out;
    for (const MenuBarButton& button : buttons) {
        out.push_back(Describe(button));
    }
    return out;
}

TEST(MenuBar, EachDefinitionHoldsExactlyItsWords) {
    for (const ExpectedBar& expected : kBars) {
        SCOPED_TRACE("menu bar " + std::to_string(expected.id));
        const Resource* resource = Lookup(CompiledResources(), kRawData, expected.id);
        ASSERT_NE(nullptr, resource);
        // For bar 128 with its eight buttons this is 4 + 14 * 8 = 116 bytes.
        EXPECT_EQ(4u + 14u * expected.buttons.size(), resource->data.size());
        const MenuBar bar = ReadMenuBar(resource->data);
        EXPECT_EQ(expected.menu, bar.menu);
        EXPECT_EQ(Describe(expected.buttons), Describe(bar.buttons));
    }
}

// The shell loads the labels from the program's strings; a missing one shows a blank.
TEST(MenuBar, LabelsAndTooltipsNameStoredStrings) {
    const auto strings = ReadStringTable(CompiledResources());
    for (const ExpectedBar& expected : kBars) {
        const Resource* resource = Lookup(CompiledResources(), kRawData, expected.id);
        ASSERT_NE(nullptr, resource);
        for (const MenuBarButton& button : ReadMenuBar(resource->data).buttons) {
            for (std::uint16_t id : {button.label, button.tooltip}) {
                EXPECT_TRUE(id == 0 || strings.count(id) == 1)
                    << "menu bar " << expected.id << " names string " << id;
            }
        }
    }
}

TEST(MenuBar, MainWindowBarShowsDoneThenCancel) {
    const Resource* resource = Lookup(CompiledResources(), kRawData, 59139);
    ASSERT_NE(nullptr, resource);
    const MenuBar bar = ReadMenuBar(resource->data);
    ASSERT_EQ(2u, bar.buttons.size());
    const auto strings = ReadStringTable(CompiledResources());
    // The stored string carries its terminating zero, which Printable shows as a backslash and a
    // 0.
    EXPECT_EQ("Done\\0", Printable(strings.at(bar.buttons[0].label)));
    EXPECT_EQ(59280, bar.buttons[0].command);
    EXPECT_EQ("Cancel\\0", Printable(strings.at(bar.buttons[1].label)));
    EXPECT_EQ(59281, bar.buttons[1].command);
}

} // namespace
} // namespace resources
