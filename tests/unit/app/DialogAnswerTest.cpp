// What the dialog procedure answers the window system for each message: the handler's result
// itself for twelve messages, TRUE with the result stored in DWL_MSGRESULT for the rest, FALSE
// when the object did not handle the message.
#include "support/Recorders.h"

#include "fake/CallLog.h"
#include "fake/User.h"
#include "support/CallSequence.h"

#include <optional>

namespace {

class DialogAnswerTest : public StandInTest {};

struct AnswerCase {
    UINT message;
    std::optional<LRESULT> handledWith; // none: not handled
    INT_PTR answer;
    std::vector<std::string> stored; // SetWindowLongW calls for the message
};

AnswerCase Direct(UINT message, LRESULT result) {
    return {message, result, result, {}};
}

AnswerCase Stored(UINT message, LRESULT result) {
    return {message, result, TRUE, {"SetWindowLongW(hwnd#1, 0, " + fake::Dec(result) + ")"}};
}

AnswerCase Unhandled(UINT message) {
    return {message, std::nullopt, FALSE, {}};
}

TEST_F(DialogAnswerTest, AnswerFollowsTheMessageAndTheHandledFlag) {
    const AnswerCase cases[] = {
        Direct(WM_VKEYTOITEM, -2),
        Direct(WM_CHARTOITEM, 3),
        Direct(WM_QUERYDRAGICON, 0x5A5A),
        Direct(WM_COMPAREITEM, -1),
        Direct(WM_INITDIALOG, 0),
        Direct(WM_INITDIALOG, 1),
        Direct(WM_CTLCOLORMSGBOX, 0x5A5A),
        Direct(WM_CTLCOLOREDIT, 0x5A5A),
        Direct(WM_CTLCOLORLISTBOX, 0x5A5A),
        Direct(WM_CTLCOLORBTN, 0x5A5A),
        Direct(WM_CTLCOLORDLG, 0x5A5A),
        Direct(WM_CTLCOLORSCROLLBAR, 0x5A5A),
        Direct(WM_CTLCOLORSTATIC, 0x4000018),
        Stored(WM_COMMAND, 0),
        Stored(WM_COMMAND, 7),
        Stored(WM_COMMAND, -1),
        Stored(WM_DESTROY, 0),
        Stored(WM_SETFONT, 9),
        // The neighbours of the twelve.
        Stored(0x002D, 9),
        Stored(0x0036, 9),
        Stored(0x0038, 9),
        Stored(0x003A, 9),
        Stored(0x010F, 9),
        Stored(0x0131, 9),
        Stored(0x0139, 9),
        Unhandled(WM_COMMAND),
        Unhandled(WM_CTLCOLORSTATIC),
        Unhandled(WM_INITDIALOG),
        Unhandled(WM_DESTROY),
    };
    for (const AnswerCase& row : cases) {
        SCOPED_TRACE(fake::Hex(row.message) + (row.handledWith ? " handled" : " unhandled"));
        fake::Reset();
        RecordingDialog dialog;
        if (row.handledWith) {
            dialog.Answer(row.message, *row.handledWith);
        }
        fake::ScriptDialogCreation(fake::Window(1), {{WM_SETFONT, 0, 0}});
        dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
        const std::size_t mark = fake::Calls().size();

        EXPECT_EQ(row.answer, Dialog::DialogProc(fake::Window(1), row.message, 0, 0));

        EXPECT_TRUE(SameCalls(row.stored, CallStringsSince(mark, {"SetWindowLongW"})));
    }
}

} // namespace
