// The about box: a modal device dialog whose title strip is ScaleY(24) high, fixed when the
// object is made, with an empty menu bar that keeps the input-panel button, and nothing of
// the main window's own handling.
#include "DeviceCalls.h"
#include "DialogDriver.h"
#include "FreshProcess.h"

#include "app/ProgramModule.h"
#include "fake/CallLog.h"
#include "fake/Gdi.h"
#include "fake/User.h"
#include "support/DeviceSize.h"
#include "support/Recorders.h"
#include "ui/AboutDialog.h"
#include "ui/ScreenResolution.h"

#include <aygshell.h>

#include <optional>

namespace {

class AboutDialogTest : public StandInTest {};

// Handed to ExpectCases as a function, so that the dialog is made only after the test has set the
// resolution from which its title height is fixed.
std::unique_ptr<Dialog> MakeAboutDialog() {
    return std::make_unique<AboutDialog>();
}

std::string EmptyMenuBar() {
    return "SHCreateMenuBar({cbSize " + fake::Dec(DeviceSize<SHMENUBARINFO>(36)) +
           ", parent hwnd#1, flags 0x1, toolBarId 0, instRes null, bmpId 0, bmpImages 0, mb "
           "null, clrBk 0x0})";
}

// The expected calls in their order: the menu bar, the controls moved down to make room for the
// strip, then the shell set-up. At height 0 no move is expected at all, rather than a move by
// nothing.
MessageCase Initialisation(int titleHeight) {
    const Calls shift = titleHeight ? ThreeControlsMovedDownBy(titleHeight) : Calls{};
    MessageCase row = Unhandled("WM_INITDIALOG", WM_INITDIALOG, 0, 0,
                                Join({{EmptyMenuBar()}, shift, ShellSetUp()}));
    row.arrange = ArrangeThreeControls;
    return row;
}

TEST_F(AboutDialogTest, TitleStripIsScaledFromTheVerticalResolution) {
    // The height is 24 * dpi / 96, rounded to the nearest: 131 dpi gives 32.75 and so 33, where
    // cutting off would give 32. With no device context to ask, the height is 0.
    const struct {
        std::optional<int> dpi; // none: no screen device context
        int titleHeight;
    } cases[] = {{96, 24}, {128, 32}, {131, 33}, {192, 48}, {std::nullopt, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.dpi ? fake::Dec(*row.dpi) + " dpi" : "no screen device context");
        // Each row has its own process, so neither a resolution nor the failing GetDC carries over
        // into the next row.
        InFreshProcess([&row] {
            if (row.dpi) {
                fake::SetDeviceCaps(LOGPIXELSY, *row.dpi);
            } else {
                fake::ScriptAnswerAlways("GetDC", 0);
            }
            EXPECT_EQ(row.titleHeight, AboutDialog().TitleHeight());
            std::vector<MessageCase> rows = {Initialisation(row.titleHeight)};
            // A strip of no height must not be painted, so WM_PAINT is expected to make no calls.
            if (!row.titleHeight) {
                rows.push_back(Unhandled("WM_PAINT: no strip to paint", WM_PAINT, 0, 0));
            }
            ExpectCases(MakeAboutDialog, rows);
        });
    }
}

std::vector<MessageCase> AboutBoxRows() {
    MessageCase paint =
        Unhandled("WM_PAINT", WM_PAINT, 0, 0, TitleStripPainted("About Tavrino", 24));
    // The strip shows the window's own text, so the text has to be set before the message is sent.
    paint.arrange = [] { fake::SetWindowText(fake::Window(1), u"About Tavrino"); };
    // IDOK and 59280 both close with 1, IDCANCEL and 59281 both with 2, whatever the notification
    // code. Commands 3 and 59282 lie just past these and must do nothing, which would catch a test
    // for a range that reaches too far.
    return {
        Initialisation(24), paint, FollowingTheInputPanel(),
        Stored("IDOK", WM_COMMAND, Command(1), 0, ModalClose(1), 0),
        Stored("IDCANCEL", WM_COMMAND, Command(2), 0, ModalClose(2), 0),
        Stored("Done", WM_COMMAND, Command(59280), 0, ModalClose(1), 0),
        Stored("Cancel", WM_COMMAND, Command(59281), 0, ModalClose(2), 0),
        Stored("Cancel, notification 1", WM_COMMAND, Command(59281, 1), 0, ModalClose(2), 0),
        Unhandled("the about command does not open another box", WM_COMMAND, Command(57664), 0),
        Unhandled("command 3", WM_COMMAND, Command(3), 0),
        Unhandled("command 59282", WM_COMMAND, Command(59282), 0),
        // No WM_CLOSE of its own, and none of the application window's handling.
        Unhandled("WM_CLOSE", WM_CLOSE, 0, 0), Unhandled("WM_ACTIVATE", WM_ACTIVATE, 1, 0),
        Unhandled("WM_SETTINGCHANGE 0", WM_SETTINGCHANGE, 0, 0),
        Unhandled("WM_SETTINGCHANGE 225", WM_SETTINGCHANGE, 225, 0),
        Unhandled("WM_HIBERNATE", WM_HIBERNATE, 0, 0), Unhandled("WM_COPYDATA", WM_COPYDATA, 0, 0),
        StaticColouring(0xFFFF), // its texts
    };
}

TEST_F(AboutDialogTest, EmptyMenuBarFirstThenTheSharedHandlingInModalForm) {
    InFreshProcess([] {
        // The results are dropped; the calls are there only to be made before the dialog is.
        LogPixelsX();
        LogPixelsY();
        // The empty bar names no module, even with the program's own set.
        SetProgramModule(TestModule());
        ExpectCases(MakeAboutDialog, AboutBoxRows());
        SetProgramModule(NULL);
    });
}

} // namespace
