// The scripted message queue: PeekMessageW, GetMessageW, TranslateMessage, DispatchMessageW
// and PostQuitMessage.
#include "fake/CallLog.h"
#include "fake/User.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

namespace {

// A scripted first-in, first-out queue lives in one static state, and the message calls consume it
// from the front. Peek, get, translate and dispatch first hand their arguments to fake::Called; an
// answer from there is returned at once, with the queue and the caller's message untouched.
// Otherwise a message is read from the queue, and dispatch passes it to the procedure routed for
// its window. An entry marked runsEmpty carries no message: it makes one peek see an empty queue
// although more entries follow.
struct QueueEntry {
    bool runsEmpty;
    MSG message;
};

struct QueueState {
    std::deque<QueueEntry> entries;
    std::map<HWND, DLGPROC> routes;
};

QueueState& TheQueue() {
    static QueueState state;
    return state;
}

// The initialiser does the work: it registers the reset during static initialisation, and the
// reset drops the routes along with the entries.
[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheQueue() = QueueState(); });

void Append(bool runsEmpty, HWND window, UINT number, WPARAM wParam, LPARAM lParam) {
    QueueEntry entry = {};
    entry.runsEmpty = runsEmpty;
    entry.message.hwnd = window;
    entry.message.message = number;
    entry.message.wParam = wParam;
    entry.message.lParam = lParam;
    TheQueue().entries.push_back(entry);
}

} // namespace

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
    if (auto answer =
            fake::Called("PeekMessageW", {fake::Pointer(message), fake::WindowName(window),
                                          fake::Dec(first), fake::Dec(last), fake::Hex(flags)})) {
        return static_cast<BOOL>(*answer);
    }
    std::deque<QueueEntry>& entries = TheQueue().entries;
    if (entries.empty()) {
        return FALSE;
    }
    // The peek that meets the marker uses it up: with a marker and then a message queued, the
    // first peek returns FALSE and the second finds the message.
    if (entries.front().runsEmpty) {
        entries.pop_front();
        return FALSE;
    }
    // Only PM_NOREMOVE is asked for: the message stays queued.
    *message = entries.front().message;
    return TRUE;
}

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last) {
    if (auto answer = fake::Called("GetMessageW", {fake::Pointer(message), fake::WindowName(window),
                                                   fake::Dec(first), fake::Dec(last)})) {
        return static_cast<BOOL>(*answer);
    }
    std::deque<QueueEntry>& entries = TheQueue().entries;
    // A blocking read would wait through an empty spell, so markers are skipped here instead of
    // being reported.
    while (!entries.empty() && entries.front().runsEmpty) {
        entries.pop_front();
    }
    // Returning 0 would pass for WM_QUIT and -1 for a failed call, so a script that ends too early
    // stops the process.
    if (entries.empty()) {
        std::fprintf(stderr, "GetMessageW: the scripted queue holds no more messages; the caller "
                             "would wait for ever\n");
        std::abort();
    }
    *message = entries.front().message;
    entries.pop_front();
    return message->message == WM_QUIT ? 0 : 1;
}

BOOL TranslateMessage(const MSG* message) {
    if (auto answer = fake::Called("TranslateMessage", {fake::MessageText(*message)})) {
        return static_cast<BOOL>(*answer);
    }
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
    if (auto answer = fake::Called("DispatchMessageW", {fake::MessageText(*message)})) {
        return static_cast<LRESULT>(*answer);
    }
    std::map<HWND, DLGPROC>::const_iterator route = TheQueue().routes.find(message->hwnd);
    if (route == TheQueue().routes.end()) {
        return 0;
    }
    return route->second(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) {
    fake::Called("PostQuitMessage", {fake::Dec(exitCode)});
    // The quit joins the back of the queue, so messages already scripted are delivered before it.
    Append(false, NULL, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

namespace fake {

void PostToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Append(false, window, message, wParam, lParam);
}

void QueueRunsEmpty() {
    Append(true, NULL, 0, 0, 0);
}

void FailGetMessage(int nth) {
    // -1 is GetMessageW's error result. It is nonzero, so a loop that tests only for zero keeps
    // running, with its message not filled in.
    ScriptAnswer("GetMessageW", nth, -1);
}

void RouteToProcedure(HWND window, DLGPROC procedure) {
    TheQueue().routes[window] = procedure;
}

} // namespace fake
