/*
 * Runs tables of messages against dialog objects. Stored, Direct and Unhandled build rows for the
 * three ways a dialog procedure can answer, and ExpectCases arranges, binds, delivers and compares
 * each one. The log position taken between binding and delivery separates the calls of creation
 * from those of the handling.
 */
#include "DialogDriver.h"

#include "fake/CallLog.h"
#include "fake/Handles.h"
#include "fake/User.h"
#include "support/Recorders.h"

HWND DialogWindow() {
    return fake::Window(1);
}

void BindToWindow(Dialog& dialog, HWND window) {
    fake::ScriptDialogCreation(window, {{WM_SETFONT, 0, 0}});
    // A failed assertion returns from this function only; the caller carries on with an unbound
    // dialog.
    ASSERT_EQ(window, dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0));
    ASSERT_EQ(window, dialog.Window());
}

Calls Join(std::initializer_list<Calls> parts) {
    Calls joined;
    for (const Calls& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

MessageCase Stored(std::string what, UINT message, WPARAM wParam, LPARAM lParam, Calls calls,
                   LRESULT result) {
    // Appended last, so the row also demands that the result is stored after all other calls of
    // the handling.
    calls.push_back("SetWindowLongW(" + fake::WindowName(DialogWindow()) + ", 0, " +
                    fake::Dec(result) + ")");
    return {std::move(what), message, wParam, lParam, std::move(calls), TRUE};
}

MessageCase Direct(std::string what, UINT message, WPARAM wParam, LPARAM lParam, Calls calls,
                   std::string handle) {
    // The 0 is a placeholder: once answerHandle is set, ExpectCases compares the handle and
    // ignores this field.
    MessageCase row = {std::move(what), message, wParam, lParam, std::move(calls), 0};
    row.answerHandle = std::move(handle);
    return row;
}

MessageCase Unhandled(std::string what, UINT message, WPARAM wParam, LPARAM lParam, Calls calls) {
    return {std::move(what), message, wParam, lParam, std::move(calls), FALSE};
}

Calls HandlingCallsSince(std::size_t mark) {
    Calls made = CallStringsSince(mark);
    const std::string lookUp = "GetWindowLongW(" + fake::WindowName(DialogWindow()) + ", 8)";
    // The look-up is removed only after it has been checked; otherwise the calls are returned
    // whole, so the comparison that follows shows what was really logged.
    if (made.empty() || made.front() != lookUp) {
        ADD_FAILURE() << "the dispatch did not look up the object first";
        return made;
    }
    made.erase(made.begin());
    return made;
}

void ExpectCases(const std::function<std::unique_ptr<Dialog>()>& make,
                 const std::vector<MessageCase>& cases) {
    for (const MessageCase& row : cases) {
        SCOPED_TRACE(row.what);
        // The order matters: a reset after arranging would undo the row's set-up, and a mark taken
        // before binding would count the creation's calls as handling.
        fake::Reset();
        if (row.arrange) {
            row.arrange();
        }
        const std::unique_ptr<Dialog> dialog = make();
        BindToWindow(*dialog);
        const std::size_t mark = fake::Calls().size();

        const INT_PTR answer =
            Dialog::DialogProc(DialogWindow(), row.message, row.wParam, row.lParam);

        if (row.answerHandle.empty()) {
            EXPECT_EQ(row.answer, answer);
        } else {
            // The name is resolved only after delivery, because the handle does not exist until
            // the handling has made it.
            EXPECT_EQ(fake::NamedHandle(row.answerHandle), reinterpret_cast<void*>(answer));
        }

        EXPECT_TRUE(SameCalls(row.calls, HandlingCallsSince(mark)));
    }
}
