// Messages delivered to a dialog object through the real dispatch: the object bound to its
// window by the window's first message, each message through Dialog::DialogProc, and what
// the procedure answered the window system together with the calls the handling made.
#pragma once

#include "app/Dialog.h"
#include "support/CallSequence.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The window that tests bind their dialogs to.
HWND DialogWindow();

// Binds the object to the window as a modeless creation does, through the first message the
// platform sends (WM_SETFONT, which no dialog of ours handles).
void BindToWindow(Dialog& dialog, HWND window = DialogWindow());

using Calls = std::vector<std::string>;
Calls Join(std::initializer_list<Calls> parts);

// One row of a message table: the message, what the handling calls, and the procedure's
// answer (TRUE with SetWindowLongW(window, DWL_MSGRESULT, result) among the calls, the
// result itself, or FALSE for default processing).
struct MessageCase {
    std::string what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Calls calls;
    INT_PTR answer;
    std::function<void()> arrange = nullptr; // runs after the stand-ins' reset
    // When set, the answer is the handle of this name, made during the handling.
    std::string answerHandle = "";
};

// WM_COMMAND's wParam: the command id in the low word, the notification code in the high.
inline WPARAM Command(WPARAM id, WPARAM notification = 0) {
    return notification << 16 | id;
}

// Answered TRUE, the result stored for the sender.
MessageCase Stored(std::string what, UINT message, WPARAM wParam, LPARAM lParam, Calls calls,
                   LRESULT result);
// Answered with the handle of the name itself, nothing stored.
MessageCase Direct(std::string what, UINT message, WPARAM wParam, LPARAM lParam, Calls calls,
                   std::string handle);
// Left to default processing: answered FALSE, nothing stored.
MessageCase Unhandled(std::string what, UINT message, WPARAM wParam, LPARAM lParam,
                      Calls calls = {});

// The calls logged after the first mark calls, without the dispatch's own look-up of the
// object bound to the window, which comes first.
Calls HandlingCallsSince(std::size_t mark);

// For each row: resets the stand-ins, makes a new object, binds it, delivers the message and
// compares the calls (the dispatch's own look-up of the object left out) and the answer.
void ExpectCases(const std::function<std::unique_ptr<Dialog>()>& make,
                 const std::vector<MessageCase>& cases);
