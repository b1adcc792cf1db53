// wait-window-at: waits until the top-level window that shows at a point of the screen, the
// one on top of the others there, has the title; on a time-out it says which one shows.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Format.h"
#include "Polling.h"
#include "WindowSearch.h"

namespace driver {

namespace {

// Disabled windows count: an owner that a modal box has disabled still shows.
std::wstring TitleAt(POINT point) {
    HWND window = ChildWindowFromPointEx(GetDesktopWindow(), point, CWP_SKIPINVISIBLE);
    if (window == nullptr || window == GetDesktopWindow()) {
        return L"none";
    }
    return e2e::Quoted(WindowText(window));
}

} // namespace

int WaitWindowAt(const Arguments& arguments) {
    const auto x = ParseNumber(arguments[0]);
    const auto y = ParseNumber(arguments[1]);
    const auto timeout = ParseNumber(arguments[3]);
    if (!x || !y || !timeout) {
        return kBadArguments;
    }
    const POINT point = {static_cast<LONG>(*x), static_cast<LONG>(*y)};
    const std::wstring wanted = e2e::Quoted(arguments[2]);
    if (PollUntil(*timeout, [&] { return TitleAt(point) == wanted; })) {
        return kDone;
    }
    e2e::PrintErrorLine(L"the window at " + arguments[0] + L" " + arguments[1] + L" after " +
                        arguments[3] + L" ms is " + TitleAt(point) + L", not " + wanted);
    return kFailed;
}

} // namespace driver
