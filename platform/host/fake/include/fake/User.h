// Test side of the window-manager and message-queue stand-in. Reset empties the queue, forgets
// every window long, route and dialog creation, and makes the thread id 1 again.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fake {

// Window handles for tests are small numbers; the stand-in never looks behind them.
HWND Window(int number);
std::string WindowName(HWND window); // "hwnd#3" or "null"
// A message as the stand-in logs it: "{hwnd#1, 0x111, 0x1, 0x0}".
std::string MessageText(const MSG& message);

// The scripted queue, handed out by PeekMessageW and GetMessageW in the order posted.
// PostQuitMessage appends its WM_QUIT here too.
void PostToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The queue runs empty at this point: the next PeekMessageW that reaches it finds nothing;
// GetMessageW waits past it for the next message. GetMessageW on a queue that holds no more
// messages would wait for ever: the stand-in aborts the test program instead.
void QueueRunsEmpty();
// The nth GetMessageW from now on (1: the next one) answers -1 and takes nothing.
void FailGetMessage(int nth);

// GetCurrentThreadId answers this from now on.
void SetCurrentThreadId(DWORD id);

// DispatchMessageW hands the messages of this window to the procedure and answers its answer;
// messages of other windows are dropped.
void RouteToProcedure(HWND window, DLGPROC procedure);

struct WindowMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// What the next CreateDialogIndirectParamW or DialogBoxIndirectParamW does: it sends the
// messages to the window through the procedure it was given, in order, and then answers the
// window (modeless) or modalResult (modal). Without a script, creation answers null or -1.
void ScriptDialogCreation(HWND window, const std::vector<WindowMessage>& messages,
                          INT_PTR modalResult = 0);

// The window tree that GetWindow walks: the parent's children in the platform's order.
// IsWindow confirms every window but null and those that DestroyWindow destroyed.
void SetChildren(HWND parent, const std::vector<HWND>& children);
// GetWindowRect answers this screen rectangle; MapWindowPoints from the screen to the window
// subtracts its client area's screen origin.
void SetWindowRect(HWND window, const RECT& rect);
void SetClientOrigin(HWND window, POINT origin);
// GetWindowTextW copies this; GetDlgCtrlID answers this id (default 0).
void SetWindowText(HWND window, const std::u16string& text);
void SetControlId(HWND control, int id);

// SendMessageW logs the list control's records and the hand-over record field by field.
// Without a script it answers 0, but for LVM_INSERTITEMW the index that was asked for.
std::string SentRecord(UINT message, LPARAM lParam);

} // namespace fake
