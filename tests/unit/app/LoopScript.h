// Scripts for the message loop: what the queue holds, and the calls expected of the loop in a
// short notation that follows its steps.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One entry of the scripted queue: a message for hwnd#1, or the point where the queue runs
// empty.
struct Queued {
    bool runsEmpty;
    UINT message;
    WPARAM wParam;
};

inline Queued Empty() {
    return Queued{true, 0, 0};
}
inline Queued Message(UINT message, WPARAM wParam = 0) {
    return Queued{false, message, wParam};
}
inline Queued Quit(WPARAM code = 0) {
    return Queued{false, WM_QUIT, code};
}

void PostScript(const std::vector<Queued>& script);

// Expands space-separated steps into logged calls:
//   peek                 PeekMessageW of the loop
//   get                  GetMessageW of the loop
//   idle                 OnIdle of each name in idleHandlers, in order
//   pump:0x111           TranslateMessage and DispatchMessageW of that message of hwnd#1
//   ask:name:0x111       FilterMessage of the named filter for that message
std::vector<std::string> ExpectedCalls(const std::string& steps,
                                       const std::vector<std::string>& idleHandlers);

// The calls of the log that ExpectedCalls speaks of.
std::vector<std::string> LoopCalls();
