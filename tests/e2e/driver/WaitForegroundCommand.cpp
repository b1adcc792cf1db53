// wait-foreground: waits until the window in front, the one the user works with, has the
// title; on a time-out it says which window is in front instead.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Format.h"
#include "Polling.h"
#include "WindowSearch.h"

namespace driver {

namespace {

std::optional<std::wstring> ForegroundTitle() {
    HWND front = GetForegroundWindow();
    if (front == nullptr) {
        return std::nullopt;
    }
    return WindowText(front);
}

} // namespace

int WaitForeground(const Arguments& arguments) {
    const std::wstring& title = arguments[0];
    const auto timeout = ParseNumber(arguments[1]);
    if (!timeout) {
        return kBadArguments;
    }
    if (PollUntil(*timeout, [&title] { return ForegroundTitle() == title; })) {
        return kDone;
    }
    const auto front = ForegroundTitle();
    e2e::PrintErrorLine(L"the window in front after " + arguments[1] + L" ms is " +
                        (front ? e2e::Quoted(*front) : std::wstring(L"none")) + L", not " +
                        e2e::Quoted(title));
    return kFailed;
}

} // namespace driver
