// Menu bars: the shell is given the record field by field, and the bar's window is what the
// shell left in it, none when it could not make the bar.
#include "ui/MenuBars.h"
#include "app/ProgramModule.h"
#include "fake/CallLog.h"
#include "fake/Shell.h"
#include "fake/User.h"
#include "support/CallSequence.h"
#include "support/DeviceSize.h"
#include "support/Recorders.h"

#include <aygshell.h>

namespace {

class MenuBarsTest : public StandInTest {};

// SHMENUBARINFO holds handles, so its size depends on the pointer width. With 32-bit pointers its
// nine fields of four bytes make the 36 given here.
std::string Record(const std::string& fields) {
    return "SHCreateMenuBar({cbSize " + fake::Dec(DeviceSize<SHMENUBARINFO>(36)) + ", " + fields +
           "})";
}

TEST_F(MenuBarsTest, BarFromADefinitionOfTheProgramsOwnResources) {
    const struct {
        const char* what;
        bool made;
        HWND bar;
    } cases[] = {
        {"made", true, fake::Window(5)},
        {"refused by the shell", false, NULL},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fake::Reset();
        SetProgramModule(TestModule());
        // Set in the refused row too, so that the NULL expected there can only come from the
        // shell's refusal and not from a missing bar window.
        fake::SetMenuBarWindow(fake::Window(5));
        if (!row.made) {
            fake::ScriptAnswer("SHCreateMenuBar", 1, FALSE);
        }

        EXPECT_EQ(row.bar, CreateMenuBar(fake::Window(1), 59139, 0x10, 3, 4, 0xC0C0C0));

        EXPECT_TRUE(SameCalls({Record("parent hwnd#1, flags 0x10, toolBarId 59139, instRes ptr, "
                                      "bmpId 3, bmpImages 4, mb null, clrBk 0xc0c0c0")},
                              fake::CallStrings()));
        // The log shows the module only as "ptr", so its identity is checked on the recorded
        // request.
        EXPECT_EQ(TestModule(), fake::LastMenuBarRequest().hInstRes);
        // The module outlives the row, so it is set back to NULL. The checks above are EXPECTs,
        // which let this line run after a mismatch as well.
        SetProgramModule(NULL);
    }
}

TEST_F(MenuBarsTest, EmptyBarHidesTheInputPanelButtonOnlyWhenAsked) {
    const struct {
        bool showInputPanelButton;
        // Hiding the button adds bit 0x4 to the 0x1 that both rows have, which gives 0x5.
        const char* flags;
    } cases[] = {{true, "0x1"}, {false, "0x5"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.showInputPanelButton ? "input-panel button shown" : "hidden");
        fake::Reset();
        // A module is set although the bar uses no resources: instRes must be null all the same.
        SetProgramModule(TestModule());

        EXPECT_EQ(fake::Window(90), CreateEmptyMenuBar(fake::Window(2), row.showInputPanelButton));

        EXPECT_TRUE(SameCalls({Record(std::string("parent hwnd#2, flags ") + row.flags +
                                      ", toolBarId 0, instRes null, bmpId 0, bmpImages 0, mb "
                                      "null, clrBk 0x0")},
                              fake::CallStrings()));
        SetProgramModule(NULL);
    }
}

} // namespace
