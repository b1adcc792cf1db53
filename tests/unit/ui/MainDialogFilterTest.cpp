// The main window in the thread's loop: as filter it gives the modeless dialog its keyboard
// navigation, with its own window while it has one; as idle handler it does nothing.
#include "DialogDriver.h"
#include "ThreadLoop.h"

#include "fake/CallLog.h"
#include "fake/LocalHeap.h"
#include "fake/User.h"
#include "support/Recorders.h"
#include "support/RegText.h"
#include "ui/MainDialog.h"

namespace {

class MainDialogFilterTest : public StandInTest {};

const UINT kKeyDown = 0x0100;
const UINT kChar = 0x0102;

MSG Key(UINT message, WPARAM key) {
    MSG msg = {};
    msg.hwnd = fake::Window(1000);
    msg.message = message;
    msg.wParam = key;
    return msg;
}

TEST_F(MainDialogFilterTest, DialogMessagesAreAskedForTheOwnWindowAndNullOnceItIsDestroyed) {
    const struct {
        const char* what;
        bool destroyed;
        BOOL dialogMessage;
        const char* asked;
    } cases[] = {
        {"consumed", false, TRUE, "IsDialogMessageW(hwnd#1, {hwnd#1000, 0x100, 0x9, 0x0})"},
        {"not consumed", false, FALSE, "IsDialogMessageW(hwnd#1, {hwnd#1000, 0x100, 0x9, 0x0})"},
        {"after WM_DESTROY", true, FALSE, "IsDialogMessageW(null, {hwnd#1000, 0x100, 0x9, 0x0})"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fake::Reset();
        MainDialog dialog;
        BindToWindow(dialog);
        if (row.destroyed) {
            Dialog::DialogProc(DialogWindow(), WM_DESTROY, 0, 0);
        }
        fake::ScriptAnswer("IsDialogMessageW", 1, row.dialogMessage);
        MSG tab = Key(kKeyDown, 9);

        EXPECT_EQ(row.dialogMessage != FALSE, dialog.FilterMessage(&tab));

        EXPECT_TRUE(SameCalls({row.asked}, fake::CallStrings({"IsDialogMessageW"})));
    }
}

TEST_F(MainDialogFilterTest, IdleHandlerDoesNothing) {
    MainDialog dialog;
    BindToWindow(dialog);
    const std::size_t mark = fake::Calls().size();

    EXPECT_FALSE(dialog.OnIdle());

    EXPECT_TRUE(CallStringsSince(mark).empty());
}

// The window joins the loop while it is made: the loop then asks it about every message.
TEST_F(MainDialogFilterTest, InitialisationMakesTheWindowTheLoopsFilter) {
    LoadRegistry(Section("Drivers\\Active"));
    ThreadLoop loop;
    MainDialog dialog;
    BindToWindow(dialog);
    Dialog::DialogProc(DialogWindow(), WM_INITDIALOG, 0, 0);
    MSG tab = Key(kKeyDown, 9);
    MSG letter = Key(kChar, 'a');
    fake::PostToQueue(tab.hwnd, tab.message, tab.wParam, 0);
    fake::PostToQueue(letter.hwnd, letter.message, letter.wParam, 0);
    fake::PostToQueue(NULL, WM_QUIT, 1, 0);
    fake::ScriptAnswer("IsDialogMessageW", 1, TRUE);
    const std::size_t mark = fake::Calls().size();

    EXPECT_EQ(1, loop.Loop().Run());

    EXPECT_TRUE(SameCalls(
        {"IsDialogMessageW(hwnd#1, {hwnd#1000, 0x100, 0x9, 0x0})",
         "IsDialogMessageW(hwnd#1, {hwnd#1000, 0x102, 0x61, 0x0})",
         "TranslateMessage({hwnd#1000, 0x102, 0x61, 0x0})",
         "DispatchMessageW({hwnd#1000, 0x102, 0x61, 0x0})"},
        CallStringsSince(mark, {"IsDialogMessageW", "TranslateMessage", "DispatchMessageW"})));
}

// Filter first, idle handler second: when the idle handlers' list finds no room, the window
// is still asked about every message.
TEST_F(MainDialogFilterTest, FilterJoinsFirstAndStaysWhenTheIdleHandlerFindsNoRoom) {
    LoadRegistry(Section("Drivers\\Active"));
    ThreadLoop loop;
    MainDialog dialog;
    BindToWindow(dialog);
    const std::size_t initialisation = fake::Calls().size();
    fake::FailLocalAlloc(2);
    Dialog::DialogProc(DialogWindow(), WM_INITDIALOG, 0, 0);
    // The two lists' first slots, and nothing else of the window's takes memory.
    const std::string firstSlots = "LocalAlloc(0x0, " + fake::Dec(4 * sizeof(void*)) + ")";
    ASSERT_TRUE(
        SameCalls({firstSlots, firstSlots}, CallStringsSince(initialisation, {"LocalAlloc"})));
    MSG tab = Key(kKeyDown, 9);
    fake::PostToQueue(tab.hwnd, tab.message, tab.wParam, 0);
    fake::PostToQueue(NULL, WM_QUIT, 1, 0);
    const std::size_t mark = fake::Calls().size();

    EXPECT_EQ(1, loop.Loop().Run());

    EXPECT_TRUE(SameCalls({"IsDialogMessageW(hwnd#1, {hwnd#1000, 0x100, 0x9, 0x0})"},
                          CallStringsSince(mark, {"IsDialogMessageW"})));
}

} // namespace
