/*
 * Pins the values of the resource identifiers, so that renumbering one fails the test. The
 * expected numbers are written out, not derived.
 */
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

// The name is kept as text because the value alone would not tell which identifier failed: 128
// occurs twice.
struct Identifier {
    const char* name;
    int value;
    int expected;
};

// The numbers code and shell rely on.
const Identifier kIdentifiers[] = {
    {"IDD_ABOUT_BOX", IDD_ABOUT_BOX, 100},     {"IDD_MAIN_DIALOG", IDD_MAIN_DIALOG, 129},
    {"IDS_APP_NAME", IDS_APP_NAME, 128},       {"IDC_PORT_LIST", IDC_PORT_LIST, 1000},
    {"IDI_APP_ICON", IDI_APP_ICON, 128},       {"IDR_DONE_CANCEL_BAR", IDR_DONE_CANCEL_BAR, 59139},
    {"IDR_DONE_BAR", IDR_DONE_BAR, 59137},     {"IDR_CANCEL_BAR", IDR_CANCEL_BAR, 59138},
    {"ID_APP_ABOUT", ID_APP_ABOUT, 57664},     {"ID_MENU_DONE", ID_MENU_DONE, 59280},
    {"ID_MENU_CANCEL", ID_MENU_CANCEL, 59281},
};

TEST(ResourceHeader, GivesTheAgreedNumbers) {
    for (const Identifier& id : kIdentifiers) {
        EXPECT_EQ(id.expected, id.value) << id.name;
    }
}

} // namespace
