// activate: brings a window to the front, as the user would by clicking it: on top of the
// others and active. Wine hands the activation to the window's own thread, so the command
// waits until it has happened.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Polling.h"

namespace driver {

namespace {

constexpr DWORD kActivationMilliseconds = 5000;

} // namespace

int Activate(const Arguments& arguments) {
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    // Wine's activation leaves the stacking as it is.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!SetForegroundWindow(window)) {
        e2e::PrintErrorLine(L"SetForegroundWindow refused \"" + arguments[0] + L"\"");
        return kFailed;
    }
    if (!PollUntil(kActivationMilliseconds, [window] { return GetForegroundWindow() == window; })) {
        e2e::PrintErrorLine(L"\"" + arguments[0] + L"\" is not in front after " +
                            std::to_wstring(kActivationMilliseconds) + L" ms");
        return kFailed;
    }
    return kDone;
}

} // namespace driver
