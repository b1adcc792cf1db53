// The loop and the dispatch together: a dialog's command ends the thread's loop with its code.
#include "LoopScript.h"
#include "support/Recorders.h"

#include "app/MessageLoop.h"
#include "fake/CallLog.h"
#include "fake/User.h"
#include "support/CallSequence.h"

namespace {

class LoopDispatchTest : public StandInTest {};

TEST_F(LoopDispatchTest, DialogThatPostsQuitEndsTheLoopWithItsCode) {
    RecordingDialog dialog;
    dialog.Answer(WM_COMMAND, 0);
    // The quit message comes from this handler alone: the posted script holds no Quit, so the loop
    // can end only if the dispatch reaches the dialog.
    dialog.OnMessage(WM_COMMAND, [] { PostQuitMessage(2); });
    fake::ScriptDialogCreation(fake::Window(1), {{WM_INITDIALOG, 0, 0}});
    ASSERT_EQ(fake::Window(1), dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0));
    fake::RouteToProcedure(fake::Window(1), Dialog::DialogProc);
    MessageLoop loop;
    PostScript({Message(WM_COMMAND)});
    // Taken after the creation, so the expected calls start with the loop's first peek.
    const std::size_t mark = fake::Calls().size();

    EXPECT_EQ(2, loop.Run());

    // 0x111 is WM_COMMAND. The procedure reads window long 8, the bound dialog handles the
    // message, and its answer 0 is stored at index 0; the next GetMessageW then takes the quit
    // message.
    EXPECT_TRUE(
        SameCalls({"PeekMessageW(ptr, null, 0, 0, 0x0)", "GetMessageW(ptr, null, 0, 0)",
                   "TranslateMessage({hwnd#1, 0x111, 0x0, 0x0})",
                   "DispatchMessageW({hwnd#1, 0x111, 0x0, 0x0})", "GetWindowLongW(hwnd#1, 8)",
                   "HandleMessage(hwnd#1, 0x111, bound hwnd#1)", "PostQuitMessage(2)",
                   "SetWindowLongW(hwnd#1, 0, 0)", "PeekMessageW(ptr, null, 0, 0, 0x0)",
                   "GetMessageW(ptr, null, 0, 0)"},
                  CallStringsSince(mark)));
}

} // namespace
