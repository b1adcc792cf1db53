// The handling both dialogs share, seen alone, in its two forms: what each message does, and
// what the dialog procedure answers for it.
#include "DeviceCalls.h"
#include "DialogDriver.h"
#include "FreshProcess.h"

#include "fake/User.h"
#include "ui/DeviceDialog.h"
#include "ui/ScreenResolution.h"

namespace {

class DeviceDialogTest : public StandInTest {};

// The shared step as the whole chain.
class SharedStepOnly : public DeviceDialog {
public:
    SharedStepOnly(Form form, int titleHeight) : DeviceDialog(form, titleHeight) {}
    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result) override {
        // Returning the shared step's own answer, with nothing after it, lets the rows tell
        // handled messages from those left to default processing.
        return HandleDeviceMessage(window, message, wParam, lParam, result);
    }
};

// The form and height are captured by value, since ExpectCases calls the returned function once
// per row, after this one has returned. Each row therefore gets an object with no state left from
// the row before.
std::function<std::unique_ptr<Dialog>()> Making(DeviceDialog::Form form, int titleHeight) {
    return [=] { return std::make_unique<SharedStepOnly>(form, titleHeight); };
}

// Every row of the shared table for a dialog without a title strip.
std::vector<MessageCase> UntitledCases(Calls (*close)(int)) {
    // Rows that must be handled sit beside close neighbours that must not be: 224 between 223 and
    // 225, control id 0xFFFE between 0xFFFD and 0xFFFF, and commands 59280 and 59281 between 59279
    // and 59282. Ids 1 and 59280 close with code 1, 2 and 59281 with code 2, and a non-zero
    // notification code makes no difference to closing.
    return {
        Unhandled("WM_PAINT, no title strip", WM_PAINT, 0, 0),
        FollowingTheInputPanel(),
        Unhandled("WM_SETTINGCHANGE 0", WM_SETTINGCHANGE, 0, 0),
        Unhandled("WM_SETTINGCHANGE 223", WM_SETTINGCHANGE, 223, 0),
        Unhandled("WM_SETTINGCHANGE 225", WM_SETTINGCHANGE, 225, 0),
        StaticColouring(0xFFFE),
        StaticColouring(0xFFFF),
        StaticColouring(0xFFFD),
        StaticColouring(1000),
        StaticColouring(0),
        Unhandled("WM_INITDIALOG", WM_INITDIALOG, 0, 0x42, ShellSetUp()),
        Stored("IDOK", WM_COMMAND, Command(1), 0, close(1), 0),
        Stored("IDCANCEL", WM_COMMAND, Command(2), 0, close(2), 0),
        Stored("Done", WM_COMMAND, Command(59280), 0, close(1), 0),
        Stored("Cancel", WM_COMMAND, Command(59281), 0, close(2), 0),
        Stored("IDCANCEL, notification 1", WM_COMMAND, Command(2, 1), 0, close(2), 0),
        Stored("IDOK, notification 0xffff", WM_COMMAND, Command(1, 0xFFFF), 0, close(1), 0),
        Unhandled("command 0", WM_COMMAND, Command(0), 0),
        Unhandled("command 3", WM_COMMAND, Command(3), 0),
        Unhandled("command 59279", WM_COMMAND, Command(59279), 0),
        Unhandled("command 59282", WM_COMMAND, Command(59282), 0),
        Unhandled("about command", WM_COMMAND, Command(57664), 0),
        Unhandled("command 0, notification 1", WM_COMMAND, Command(0, 1), 0),
        Unhandled("command 0, notification 2", WM_COMMAND, Command(0, 2), 0),
        Unhandled("WM_CLOSE", WM_CLOSE, 0, 0),
        Unhandled("WM_ACTIVATE", WM_ACTIVATE, 1, 0),
        Unhandled("WM_HIBERNATE", WM_HIBERNATE, 0, 0),
        Unhandled("WM_COPYDATA", WM_COPYDATA, 0, 0),
        Unhandled("WM_DESTROY", WM_DESTROY, 0, 0),
    };
}

// What a title strip adds: painting it, and the controls moved below it first thing.
std::vector<MessageCase> TitledCases() {
    MessageCase paint =
        Unhandled("WM_PAINT, strip 24", WM_PAINT, 0, 0, TitleStripPainted("About Tavrino", 24));
    // The caption has to be set in the arrange step, as the reset before the row would clear it;
    // painting reads it back through GetWindowTextW.
    paint.arrange = [] { fake::SetWindowText(fake::Window(1), u"About Tavrino"); };
    MessageCase initialise = Unhandled("WM_INITDIALOG, strip 24", WM_INITDIALOG, 0, 0,
                                       Join({ThreeControlsMovedDownBy(24), ShellSetUp()}));
    initialise.arrange = ArrangeThreeControls;
    return {paint, initialise};
}

TEST_F(DeviceDialogTest, ModelessFormClosesByDestroyingTheWindowAndEndingTheLoop) {
    // A title height of 0 stands for no strip, which is why WM_PAINT is expected to stay unhandled
    // in these rows.
    ExpectCases(Making(DeviceDialog::Modeless, 0), UntitledCases(ModelessClose));
}

TEST_F(DeviceDialogTest, ModalFormClosesByEndingTheRun) {
    ExpectCases(Making(DeviceDialog::Modal, 0), UntitledCases(ModalClose));
}

TEST_F(DeviceDialogTest, TitleStripIsPaintedAndKeepsTheControlsBelowIt) {
    // Each form gets a child process of its own, so neither inherits a resolution read by the
    // other.
    for (DeviceDialog::Form form : {DeviceDialog::Modeless, DeviceDialog::Modal}) {
        SCOPED_TRACE(form == DeviceDialog::Modal ? "modal" : "modeless");
        InFreshProcess([form] {
            // Both values are read before the rows run, so the calls that read them are not in the
            // log that the paint row compares. ExpectCases resets the log, but the values stay
            // read for the rest of the process.
            LogPixelsX();
            LogPixelsY();
            ExpectCases(Making(form, 24), TitledCases());
        });
    }
}

} // namespace
