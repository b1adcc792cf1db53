#include "DialogTemplate.h"
#include "CompiledResources.h"
#include "StringTable.h"

#include "engine/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resources {
namespace {

// 0x0082 is the predefined ordinal of the static control class; the list view has no such number
// and is stored by name.
const NameOrOrdinal kStaticClass = NameOrOrdinal::Ordinal(0x0082);

struct ExpectedControl {
    NameOrOrdinal windowClass;
    std::uint16_t id;
    NameOrOrdinal text;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
};

struct ExpectedDialog {
    const char* label;
    std::uint16_t id;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
    const char* caption;
    std::uint16_t pointSize;
    const char* typeface;
    std::vector<ExpectedControl> controls;
};

// GoogleTest finds this by its name and argument type when it prints a test's parameter; without
// it a failure would show the struct as raw bytes.
void PrintTo(const ExpectedDialog& dialog, std::ostream* out) {
    *out << dialog.label;
}

// The order of controls matters, as they are compared by position. Both styles contain the bit
// 0x40, so a point size and typeface are expected. An id of 0xFFFF is the usual one for static
// controls the program doesn't address.
const ExpectedDialog kDialogs[] = {
    {"AboutBox",
     100,
     0x80C00840,
     0,
     0,
     125,
     55,
     "About Tavrino",
     8,
     "MS Shell Dlg",
     {
         {kStaticClass, 0xFFFF, NameOrOrdinal::Ordinal(128), 0x50000003, 11, 17, 20, 20},
         {kStaticClass, 0xFFFF, NameOrOrdinal::Name(u"Tavrino v1.0"), 0x50020080, 38, 10, 70, 8},
         {kStaticClass, 0xFFFF, NameOrOrdinal::Name(u"Lists serial ports"), 0x50020000, 38, 25, 70,
          8},
     }},
    {"MainDialog",
     129,
     0x80C00840,
     0,
     0,
     160,
     140,
     "Tavrino",
     8,
     "Tahoma",
     {
         {NameOrOrdinal::Name(u"SysListView32"), 1000, NameOrOrdinal::Name(u""), 0x50810811, 4, 4,
          152, 132},
     }},
};

class DialogTemplateTest : public testing::TestWithParam<ExpectedDialog> {
protected:
    DialogTemplate Read(std::uint16_t id) {
        const Resource* resource = Lookup(CompiledResources(), kDialog, id);
        if (resource == nullptr) {
            ADD_FAILURE() << "no dialog template " << id;
            // The default dialog keeps the test running after the recorded failure; its zero style
            // and empty control list then fail the caller's comparisons too.
            return {};
        }
        return ReadDialogTemplate(resource->data);
    }
};

TEST_P(DialogTemplateTest, HeaderIsAsListed) {
    const ExpectedDialog& expected = GetParam();
    const DialogTemplate dialog = Read(expected.id);
    EXPECT_EQ(expected.style, dialog.style);
    EXPECT_EQ(0u, dialog.extendedStyle);
    EXPECT_EQ(expected.x, dialog.x);
    EXPECT_EQ(expected.y, dialog.y);
    EXPECT_EQ(expected.cx, dialog.cx);
    EXPECT_EQ(expected.cy, dialog.cy);
    EXPECT_EQ(NameOrOrdinal::Name(u""), dialog.menu) << "no menu";
    EXPECT_EQ(NameOrOrdinal::Name(u""), dialog.windowClass) << "the default dialog class";
    EXPECT_EQ(expected.caption, engine::ToUtf8(dialog.caption));
    EXPECT_TRUE(dialog.hasFont);
    EXPECT_EQ(expected.pointSize, dialog.pointSize);
    EXPECT_EQ(expected.typeface, engine::ToUtf8(dialog.typeface));
}

TEST_P(DialogTemplateTest, ControlsAreAsListedInOrder) {
    const ExpectedDialog& expected = GetParam();
    const DialogTemplate dialog = Read(expected.id);
    // A differing count has to stop the test here, since the loop indexes both lists by the
    // expected size.
    ASSERT_EQ(expected.controls.size(), dialog.controls.size());
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
        // Numbered from 1, so the first control in the list is reported as control 1.
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const ExpectedControl& want = expected.controls[i];
        const DialogControl& got = dialog.controls[i];
        EXPECT_EQ(want.windowClass, got.windowClass);
        EXPECT_EQ(want.id, got.id);
        EXPECT_EQ(want.text, got.text);
        EXPECT_EQ(want.style, got.style);
        EXPECT_EQ(0u, got.extendedStyle);
        EXPECT_EQ(want.x, got.x);
        EXPECT_EQ(want.y, got.y);
        EXPECT_EQ(want.cx, got.cx);
        EXPECT_EQ(want.cy, got.cy);
        EXPECT_EQ(0, got.creationDataSize);
    }
}

TEST_P(DialogTemplateTest, EndsAfterItsLastControl) {
    const ExpectedDialog& expected = GetParam();
    const Resource* resource = Lookup(CompiledResources(), kDialog, expected.id);
    ASSERT_NE(nullptr, resource);
    // Equal sizes mean that nothing is left over after the last control. Data that is too short
    // would already have thrown while being decoded.
    EXPECT_EQ(resource->data.size(), ReadDialogTemplate(resource->data).size);
}

INSTANTIATE_TEST_SUITE_P(Resources, DialogTemplateTest, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<ExpectedDialog>& info) {
                             // The label becomes the end of the test's name, as in
                             // HeaderIsAsListed/AboutBox, so it must be unique and hold only
                             // letters, digits and underscores.
                             return std::string(info.param.label);
                         });

// A second start finds the running one by a window title equal to the application name.
TEST(MainDialog, CaptionIsTheApplicationName) {
    const Resource* resource = Lookup(CompiledResources(), kDialog, 129);
    ASSERT_NE(nullptr, resource);
    const std::u16string caption = ReadDialogTemplate(resource->data).caption;
    // A missing string makes at() throw, which GoogleTest reports as a failure of this test.
    const std::u16string stored = ReadStringTable(CompiledResources()).at(128);
    // Decoding the template drops the caption's terminating zero, while the string table keeps it.
    // Adding one back makes the two comparable.
    EXPECT_EQ(Printable(stored), Printable(caption + u'\0'));
}

} // namespace
} // namespace resources
