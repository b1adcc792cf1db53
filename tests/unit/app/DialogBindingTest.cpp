// How a dialog object comes to know its window: from the window's first message on, and no
// longer once the window has been destroyed.
#include "support/Recorders.h"

#include "fake/CallLog.h"
#include "fake/User.h"
#include "support/CallSequence.h"

namespace {

class DialogBindingTest : public StandInTest {};

// The calls that make up binding and dispatch. The comparisons leave out everything else, so other
// platform calls do not disturb the expected order.
const std::vector<std::string> kDispatchCalls = {"CreateDialogIndirectParamW",
                                                 "DialogBoxIndirectParamW", "GetWindowLongW",
                                                 "SetWindowLongW", "HandleMessage"};

// The log shows the value stored by SetWindowLongW as a decimal number, so the object's address is
// spelt the same way.
std::string Address(const void* object) {
    return fake::Dec(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)));
}

// Pointers appear as "ptr" because their values differ from run to run; null is the parent window
// and 0x42 the parameter handed through to WM_INITDIALOG.
const char* const kModeless = "CreateDialogIndirectParamW(ptr, ptr, null, ptr, 0x42)";
const char* const kModal = "DialogBoxIndirectParamW(ptr, ptr, null, ptr, 0x42)";

TEST_F(DialogBindingTest, ObjectKnowsItsWindowFromTheWindowsFirstMessage) {
    const struct {
        const char* name;
        bool modal;
        const char* creation;
    } cases[] = {
        {"modeless", false, kModeless},
        {"modal", true, kModal},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        RecordingDialog dialog;
        // WM_SETFONT arrives before WM_INITDIALOG, so a dialog that waited for WM_INITDIALOG to
        // bind would miss a message. The final 2 is the result that the modal run answers.
        fake::ScriptDialogCreation(fake::Window(3), {{WM_SETFONT, 0, 0}, {WM_INITDIALOG, 0, 0x42}},
                                   2);

        if (row.modal) {
            EXPECT_EQ(2, dialog.RunModalFromTemplate(TestModule(), TestTemplate(), NULL, 0x42));
        } else {
            EXPECT_EQ(fake::Window(3),
                      dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0x42));
        }

        // The first message reads slot 8, finds no object, stores the address and only then calls
        // the handler. The second finds the address in the slot, so there is a single
        // SetWindowLongW.
        EXPECT_TRUE(
            SameCalls({row.creation, "GetWindowLongW(hwnd#3, 8)",
                       "SetWindowLongW(hwnd#3, 8, " + Address(&dialog) + ")",
                       "HandleMessage(hwnd#3, 0x30, bound hwnd#3)", "GetWindowLongW(hwnd#3, 8)",
                       "HandleMessage(hwnd#3, 0x110, bound hwnd#3)"},
                      fake::CallStrings(kDispatchCalls)));
        EXPECT_EQ(fake::Window(3), dialog.Window());
    }
}

TEST_F(DialogBindingTest, WindowHandleIsNoneOnceTheWindowHasHandledDestroy) {
    // Both answers are tried because the object must let go of its window whether or not its
    // handler took WM_DESTROY.
    for (bool destroyHandled : {false, true}) {
        SCOPED_TRACE(destroyHandled ? "WM_DESTROY handled" : "WM_DESTROY not handled");
        fake::Reset();
        RecordingDialog dialog;
        if (destroyHandled) {
            dialog.Answer(WM_DESTROY, 0);
        }
        // WM_NCDESTROY follows WM_DESTROY, so one more message reaches the object after it has
        // forgotten the window; it is logged as 0x82 with a null binding.
        fake::ScriptDialogCreation(
            fake::Window(2),
            {{WM_INITDIALOG, 0, 0}, {WM_COMMAND, 1, 0}, {WM_DESTROY, 0, 0}, {WM_NCDESTROY, 0, 0}},
            1);

        EXPECT_EQ(1, dialog.RunModalFromTemplate(TestModule(), TestTemplate(), NULL, 0));

        // The destroy handler still knows the window; what follows still reaches the object.
        EXPECT_TRUE(SameCalls({"HandleMessage(hwnd#2, 0x110, bound hwnd#2)",
                               "HandleMessage(hwnd#2, 0x111, bound hwnd#2)",
                               "HandleMessage(hwnd#2, 0x2, bound hwnd#2)",
                               "HandleMessage(hwnd#2, 0x82, bound null)"},
                              fake::CallStrings({"HandleMessage"})));
        EXPECT_EQ(nullptr, dialog.Window());
    }
}

TEST_F(DialogBindingTest, ObjectIsBoundAgainByANewCreation) {
    RecordingDialog dialog;
    // The window is created and destroyed within this one creation, which leaves a living object
    // without a window.
    fake::ScriptDialogCreation(fake::Window(1), {{WM_INITDIALOG, 0, 0}, {WM_DESTROY, 0, 0}});
    dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
    ASSERT_EQ(nullptr, dialog.Window());
    fake::ScriptDialogCreation(fake::Window(2), {{WM_INITDIALOG, 0, 0}});
    // Taken after the first creation, so only calls for the second window are compared.
    const std::size_t mark = fake::Calls().size();

    dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
    // Sent once creation has returned, so it can reach the object only through what was stored for
    // window 2.
    Dialog::DialogProc(fake::Window(2), WM_COMMAND, 1, 0);

    EXPECT_EQ(fake::Window(2), dialog.Window());
    EXPECT_TRUE(SameCalls({"HandleMessage(hwnd#2, 0x110, bound hwnd#2)",
                           "HandleMessage(hwnd#2, 0x111, bound hwnd#2)"},
                          CallStringsSince(mark, {"HandleMessage"})));
}

TEST_F(DialogBindingTest, RefusedCreationLeavesNoObjectWaitingForAWindow) {
    const struct {
        const char* name;
        bool modal;
    } cases[] = {{"modeless", false}, {"modal", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        RecordingDialog dialog;
        if (row.modal) {
            // The platform reports failure as -1 for a modal dialog and as null for a modeless
            // one. No window is made in either case, so no first message comes to collect the
            // object.
            fake::ScriptAnswer("DialogBoxIndirectParamW", 1, -1);
            EXPECT_EQ(-1, dialog.RunModalFromTemplate(TestModule(), TestTemplate(), NULL, 0));
        } else {
            fake::ScriptAnswer("CreateDialogIndirectParamW", 1, 0);
            EXPECT_EQ(nullptr, dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0));
        }

        // Another window's first message finds no object to take.
        EXPECT_EQ(FALSE, Dialog::DialogProc(fake::Window(5), WM_INITDIALOG, 0, 0));

        EXPECT_EQ(nullptr, dialog.Window());
        // Neither a handler call nor a write to the window's slot: window 5 was not bound to the
        // refused dialog.
        EXPECT_EQ(0, fake::CountCalls("HandleMessage"));
        EXPECT_EQ(0, fake::CountCalls("SetWindowLongW"));
    }
}

TEST_F(DialogBindingTest, OnlyTheNewWindowTakesTheObject) {
    RecordingDialog dialog;
    // Starts as -1, so FALSE below can come only from the nested call.
    INT_PTR otherWindowsAnswer = -1;
    dialog.OnMessage(WM_INITDIALOG, [&] {
        // Arrives for window 9 while window 1 is still handling its first message. By then the
        // object must no longer be on offer, or window 9 would take it as well.
        otherWindowsAnswer = Dialog::DialogProc(fake::Window(9), WM_SETFONT, 0, 0);
    });
    fake::ScriptDialogCreation(fake::Window(1), {{WM_INITDIALOG, 0, 0}}, 1);

    dialog.RunModalFromTemplate(TestModule(), TestTemplate(), NULL, 0);

    EXPECT_EQ(FALSE, otherWindowsAnswer);
    EXPECT_EQ(fake::Window(1), dialog.Window());
    EXPECT_TRUE(SameCalls({"HandleMessage(hwnd#1, 0x110, bound hwnd#1)"},
                          fake::CallStrings({"HandleMessage"})));
}

TEST_F(DialogBindingTest, WindowThatNoObjectWasMadeForGetsDefaultProcessing) {
    EXPECT_EQ(FALSE, Dialog::DialogProc(fake::Window(4), WM_COMMAND, 1, 0));
    // The slot is read and found empty, and nothing is written to it.
    EXPECT_TRUE(SameCalls({"GetWindowLongW(hwnd#4, 8)"}, fake::CallStrings(kDispatchCalls)));
}

TEST_F(DialogBindingTest, DialogCreatedInsideAnotherDialogsInitialisationIsBoundToItsOwnWindow) {
    RecordingDialog outer;
    RecordingDialog inner;
    outer.OnMessage(WM_INITDIALOG, [&] {
        // Scripted inside the handler because the inner creation happens there, while the outer
        // one is still under way. The outer object is already bound at this point, so its window
        // can serve as the parent.
        fake::ScriptDialogCreation(fake::Window(2), {{WM_INITDIALOG, 0, 0}});
        inner.CreateFromTemplate(TestModule(), TestTemplate(), outer.Window(), 0);
    });
    fake::ScriptDialogCreation(fake::Window(1), {{WM_INITDIALOG, 0, 0}});

    outer.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
    // One message to each window after both creations shows that each slot kept its own object.
    Dialog::DialogProc(fake::Window(1), WM_COMMAND, 1, 0);
    Dialog::DialogProc(fake::Window(2), WM_COMMAND, 1, 0);

    EXPECT_EQ(fake::Window(1), outer.Window());
    EXPECT_EQ(fake::Window(2), inner.Window());
    EXPECT_TRUE(SameCalls({"HandleMessage(hwnd#1, 0x110, bound hwnd#1)",
                           "HandleMessage(hwnd#2, 0x110, bound hwnd#2)",
                           "HandleMessage(hwnd#1, 0x111, bound hwnd#1)",
                           "HandleMessage(hwnd#2, 0x111, bound hwnd#2)"},
                          fake::CallStrings({"HandleMessage"})));
}

// The sanitizer sees it if the window still reached the object.
TEST_F(DialogBindingTest, WindowThatOutlivesItsObjectNoLongerReachesIt) {
    {
        // The scope ends the object while window 1 lives on, since no WM_DESTROY was scripted.
        RecordingDialog dialog;
        fake::ScriptDialogCreation(fake::Window(1), {{WM_INITDIALOG, 0, 0}});
        dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
    }

    EXPECT_EQ(FALSE, Dialog::DialogProc(fake::Window(1), WM_COMMAND, 1, 0));

    // The one call is WM_INITDIALOG from the creation; WM_COMMAND did not add a second.
    EXPECT_EQ(1, fake::CountCalls("HandleMessage"));
    // The last write to slot 8 replaces the object's address with 0, so a later message finds no
    // object there.
    EXPECT_EQ("SetWindowLongW(hwnd#1, 8, 0)", fake::CallStrings({"SetWindowLongW"}).back());
}

} // namespace
