// The dialog follows the input panel: above it when it is shown, over its area when hidden,
// always with the visible desktop's left, top and right.
#include "fake/CallLog.h"
#include "fake/Shell.h"
#include "fake/User.h"
#include "support/CallSequence.h"
#include "support/DeviceSize.h"
#include "ui/InputPanel.h"

#include <sipapi.h>

namespace {

class FitToInputPanelTest : public StandInTest {};

const std::string kAsked = "SipGetInfo({cbSize " + fake::Dec(DeviceSize<SIPINFO>(48)) + "})";

TEST_F(FitToInputPanelTest, BottomEdgeDependsOnWhetherThePanelIsShown) {
    const struct {
        const char* what;
        DWORD flags;
        const char* move;
    } cases[] = {
        {"shown: above the panel", SIPF_ON, "MoveWindow(hwnd#1, 2, 26, 236, 188, 0)"},
        {"hidden: over its area", SIPF_OFF, "MoveWindow(hwnd#1, 2, 26, 236, 268, 0)"},
        {"shown, other bits set", SIPF_ON | 0x6, "MoveWindow(hwnd#1, 2, 26, 236, 188, 0)"},
        {"hidden, other bits set", 0x6, "MoveWindow(hwnd#1, 2, 26, 236, 268, 0)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fake::Reset();
        fake::SetInputPanel(row.flags, {2, 26, 238, 214}, {0, 214, 240, 294});

        FitToInputPanel(fake::Window(1));

        EXPECT_TRUE(SameCalls({kAsked, row.move}, fake::CallStrings()));
    }
}

// Rather than shrink to an empty rectangle at the origin, the dialog stays where it is.
TEST_F(FitToInputPanelTest, DialogIsNotMovedWhenTheShellCannotTell) {
    fake::SetInputPanel(SIPF_ON, {0, 26, 240, 214}, {0, 214, 240, 294});
    fake::ScriptAnswer("SipGetInfo", 1, 0);

    FitToInputPanel(fake::Window(1));

    EXPECT_TRUE(SameCalls({kAsked}, fake::CallStrings()));
}

} // namespace
