// Making room for the title strip: every child window, in the platform's order, moved down by
// the strip's height in the dialog's client coordinates, keeping its size.
#include "DeviceCalls.h"

#include "fake/CallLog.h"
#include "fake/User.h"
#include "ui/TitleStrip.h"

namespace {

class ShiftChildrenBelowTitleTest : public StandInTest {};

TEST_F(ShiftChildrenBelowTitleTest, EveryChildMovesDownByTheStripsHeight) {
    for (int height : {24, 48}) {
        SCOPED_TRACE(height);
        fake::Reset();
        ArrangeThreeControls();

        ShiftChildrenBelowTitle(fake::Window(1), height);

        EXPECT_TRUE(SameCalls(ThreeControlsMovedDownBy(height), fake::CallStrings()));
    }
}

TEST_F(ShiftChildrenBelowTitleTest, WalkStartsAtTheFirstChildAndEndsAfterTheLast) {
    const struct {
        const char* what;
        std::vector<HWND> children;
        std::vector<std::string> calls;
    } cases[] = {
        {"no children", {}, {"GetWindow(hwnd#1, 5)", "IsWindow(null)"}},
        {"one child at the client origin",
         {fake::Window(11)},
         {"GetWindow(hwnd#1, 5)", "IsWindow(hwnd#11)", "GetWindowRect(hwnd#11, {0, 0, 0, 0})",
          "MapWindowPoints(null, hwnd#1, 2)", "OffsetRect({0, 0, 100, 20}, 0, 24)",
          "MoveWindow(hwnd#11, 0, 24, 100, 20, 0)", "GetWindow(hwnd#11, 2)", "IsWindow(null)"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fake::Reset();
        fake::SetChildren(fake::Window(1), row.children);
        fake::SetClientOrigin(fake::Window(1), {10, 30});
        fake::SetWindowRect(fake::Window(11), {10, 30, 110, 50});

        ShiftChildrenBelowTitle(fake::Window(1), 24);

        EXPECT_TRUE(SameCalls(row.calls, fake::CallStrings()));
    }
}

// A child that is no longer a window ends the walk: the ones after it are not reached.
TEST_F(ShiftChildrenBelowTitleTest, ChildThatIsNoWindowEndsTheWalk) {
    ArrangeThreeControls();
    fake::ScriptAnswer("IsWindow", 2, FALSE);

    ShiftChildrenBelowTitle(fake::Window(1), 24);

    EXPECT_EQ(1, fake::CountCalls("MoveWindow"));
    EXPECT_TRUE(
        SameCalls({"IsWindow(hwnd#11)", "IsWindow(hwnd#12)"}, fake::CallStrings({"IsWindow"})));
}

} // namespace
