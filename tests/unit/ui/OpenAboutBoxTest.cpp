// The main window's about command: a new about box over the active window, run modally from
// the program's own template 100; the command is handled whatever the run answers, and the
// main window carries on unchanged.
#include "DialogDriver.h"
#include "FreshProcess.h"

#include "app/ProgramModule.h"
#include "fake/CallLog.h"
#include "fake/User.h"
#include "support/DeviceSize.h"
#include "support/Recorders.h"
#include "ui/MainDialog.h"

namespace {

class OpenAboutBoxTest : public StandInTest {};

const WPARAM kAbout = 57664;

// In a fresh process the box's construction shows as the first read of the resolution.
Calls OpensTheBox(const std::string& parent) {
    return {"GetDC(null)",
            "GetDeviceCaps(dc#1, 90)",
            "ReleaseDC(null, dc#1)",
            "GetActiveWindow()",
            "FindResourceW(ptr, 100, 5)",
            "LoadResource(ptr, resource#100)",
            "DialogBoxIndirectParamW(ptr, ptr, " + parent + ", ptr, 0x0)"};
}

TEST_F(OpenAboutBoxTest, AboutCommandRunsTheBoxAndIsHandledWhateverItAnswers) {
    const struct {
        const char* what;
        WPARAM notification;
        INT_PTR runAnswers;
        bool mainWindowActive;
    } cases[] = {
        {"notification 0, closed with Done", 0, 1, true},
        {"notification 1, closed with Cancel", 1, 2, true},
        {"notification 0, the run failed", 0, -1, true},
        {"notification 1, the run failed", 1, -1, true},
        {"no active window: no parent", 0, 1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        InFreshProcess([&row] {
            SetProgramModule(TestModule());
            MainDialog dialog;
            BindToWindow(dialog);
            if (row.mainWindowActive) {
                fake::ScriptAnswer("GetActiveWindow", 1, 1);
            }
            fake::ScriptAnswer("DialogBoxIndirectParamW", 1, row.runAnswers);
            const std::size_t mark = fake::Calls().size();

            EXPECT_EQ(TRUE, Dialog::DialogProc(DialogWindow(), WM_COMMAND,
                                               Command(kAbout, row.notification), 0));

            EXPECT_TRUE(SameCalls(Join({OpensTheBox(row.mainWindowActive ? "hwnd#1" : "null"),
                                        {"SetWindowLongW(hwnd#1, 0, 0)"}}),
                                  HandlingCallsSince(mark)));
            SetProgramModule(NULL);
        });
    }
}

// The box made from the template, nested in the main window's handling: its own window gets
// the empty bar and the set-up, and its closing ends only the box.
TEST_F(OpenAboutBoxTest, BoxEndsWithItsCodeAndTheMainWindowStays) {
    const struct {
        WPARAM command;
        const char* ended;
    } cases[] = {
        {1, "EndDialog(hwnd#2, 1)"},
        {2, "EndDialog(hwnd#2, 2)"},
        {59280, "EndDialog(hwnd#2, 1)"},
        {59281, "EndDialog(hwnd#2, 2)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        InFreshProcess([&row] {
            SetProgramModule(TestModule());
            MainDialog dialog;
            BindToWindow(dialog);
            fake::ScriptAnswer("GetActiveWindow", 1, 1);
            fake::ScriptDialogCreation(fake::Window(2),
                                       {{WM_INITDIALOG, 0, 0}, {WM_COMMAND, row.command, 0}});

            Dialog::DialogProc(DialogWindow(), WM_COMMAND, Command(kAbout), 0);

            EXPECT_TRUE(
                SameCalls({"DialogBoxIndirectParamW(ptr, ptr, hwnd#1, ptr, 0x0)",
                           "SHCreateMenuBar({cbSize " + fake::Dec(DeviceSize<SHMENUBARINFO>(36)) +
                               ", parent hwnd#2, flags 0x1, toolBarId 0, instRes null, bmpId 0, "
                               "bmpImages 0, mb null, clrBk 0x0})",
                           "GetWindow(hwnd#2, 5)", "IsWindow(null)",
                           "SHInitDialog({mask 0x1, dlg hwnd#2, flags 0xd})", row.ended},
                          fake::CallStrings({"DialogBoxIndirectParamW", "SHCreateMenuBar",
                                             "GetWindow", "IsWindow", "SHInitDialog", "EndDialog",
                                             "DestroyWindow", "PostQuitMessage"})));
            EXPECT_EQ(DialogWindow(), dialog.Window());
            SetProgramModule(NULL);
        });
    }
}

} // namespace
