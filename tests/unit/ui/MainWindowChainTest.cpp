// The main window's chain: its own handling, its WM_CLOSE, the shared handling (modeless) and
// the application-window handling, each message stopping at the first step that handles it.
#include "DeviceCalls.h"
#include "DialogDriver.h"

#include "fake/User.h"
#include "ui/MainDialog.h"

namespace {

class MainWindowChainTest : public StandInTest {};

// Handed to ExpectCases as a function, so that the case runner makes the dialogs itself and owns
// what it is given.
std::unique_ptr<Dialog> MakeMainDialog() {
    return std::make_unique<MainDialog>();
}

// Both parameters are text already in the log's hexadecimal form, so setting 223 has to be passed
// as "0xdf".
std::string SettingChange(const std::string& wParam, const std::string& lParam) {
    return "SHHandleWMSettingChange(hwnd#1, " + wParam + ", " + lParam + ", " +
           FreshActivateInfo() + ")";
}

// The 8 is a byte count: "-x y" is four UTF-16 units of two bytes, without the terminator. The
// structure is not const because its address goes into an LPARAM, and the cast is needed because
// lpData points to non-const data.
COPYDATASTRUCT secondStartsCommandLine = {1, 8, const_cast<char16_t*>(u"-x y")};

// The rows the shared step decides; the steps after it never see these messages.
std::vector<MessageCase> SharedRows() {
    // Only the label of this copy changes. The expectation stays the one FollowingTheInputPanel()
    // gives, which here also shows that SHHandleWMSettingChange is not reached.
    MessageCase followsPanel = FollowingTheInputPanel();
    followsPanel.what += ": not passed on to the shell";
    // The command rows test both edges of each accepted pair: 1 and 2 close while 0 and 3 do not,
    // and 59280 and 59281 close while 59279 and 59282 do not. The rows with notification 1 show
    // that the notification code changes neither outcome.
    return {
        followsPanel,
        StaticColouring(0xFFFE),
        StaticColouring(0xFFFF),
        Unhandled("WM_PAINT: no title strip", WM_PAINT, 0, 0),
        Stored("IDOK", WM_COMMAND, Command(1), 0, ModelessClose(1), 0),
        Stored("IDCANCEL", WM_COMMAND, Command(2), 0, ModelessClose(2), 0),
        Stored("Done", WM_COMMAND, Command(59280), 0, ModelessClose(1), 0),
        Stored("Cancel", WM_COMMAND, Command(59281), 0, ModelessClose(2), 0),
        Stored("IDCANCEL, notification 1", WM_COMMAND, Command(2, 1), 0, ModelessClose(2), 0),
        Unhandled("command 0", WM_COMMAND, Command(0), 0),
        Unhandled("command 3", WM_COMMAND, Command(3), 0),
        Unhandled("command 59279", WM_COMMAND, Command(59279), 0),
        Unhandled("command 59282", WM_COMMAND, Command(59282), 0),
        Unhandled("command 0, notification 1", WM_COMMAND, Command(0, 1), 0),
    };
}

// WM_CLOSE of its own, and what only the application's window does, after the shared step.
std::vector<MessageCase> MainWindowRows() {
    // An Unhandled row can still list a call: WM_ACTIVATE and WM_SETTINGCHANGE are reported to the
    // shell and yet left unhandled. A Stored row with an empty list is the reverse, a message that
    // is handled without a call.
    return {
        Stored("WM_CLOSE ends the program with 2", WM_CLOSE, 0, 0, ModelessClose(2), 0),
        Unhandled("WM_ACTIVATE", WM_ACTIVATE, 1, 0x5,
                  {"SHHandleWMActivate(hwnd#1, 0x1, 0x5, " + FreshActivateInfo() + ", 0x0)"}),
        Unhandled("WM_ACTIVATE, inactive", WM_ACTIVATE, 0, 0,
                  {"SHHandleWMActivate(hwnd#1, 0x0, 0x0, " + FreshActivateInfo() + ", 0x0)"}),
        Unhandled("WM_SETTINGCHANGE 0", WM_SETTINGCHANGE, 0, 0, {SettingChange("0x0", "0x0")}),
        Unhandled("WM_SETTINGCHANGE 223", WM_SETTINGCHANGE, 223, 0x9,
                  {SettingChange("0xdf", "0x9")}),
        Unhandled("WM_SETTINGCHANGE 225", WM_SETTINGCHANGE, 225, 0, {SettingChange("0xe1", "0x0")}),
        Stored("WM_HIBERNATE releases nothing", WM_HIBERNATE, 0, 0, {}, 0),
        Stored("WM_COPYDATA: the command line is not read", WM_COPYDATA, 3,
               reinterpret_cast<LPARAM>(&secondStartsCommandLine), {}, 0),
        Unhandled("WM_DESTROY", WM_DESTROY, 0, 0),
        Unhandled("WM_MOUSEMOVE", WM_MOUSEMOVE, 0, 0),
    };
}

TEST_F(MainWindowChainTest, SharedRowsComeBeforeTheApplicationWindowHandling) {
    ExpectCases(MakeMainDialog, SharedRows());
}

TEST_F(MainWindowChainTest, CloseAndTheApplicationWindowsOwnMessages) {
    ExpectCases(MakeMainDialog, MainWindowRows());
}

} // namespace
