// Window handles for tests and the window longs the stand-in keeps for them.
#include "fake/CallLog.h"
#include "fake/User.h"

#include <windows.h>

#include <map>
#include <utility>

namespace {

// Window longs sit in one static map keyed by window and index, which the set and get calls share
// and a reset empties. Handles are plain numbers cast to HWND, so a window needs no creation
// before use. The text helpers give handles and messages a fixed spelling for the log.
typedef std::map<std::pair<HWND, int>, LONG_PTR> WindowLongs;

WindowLongs& TheWindowLongs() {
    static WindowLongs longs;
    return longs;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheWindowLongs().clear(); });

} // namespace

LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value) {
    if (auto answer = fake::Called(
            "SetWindowLongW", {fake::WindowName(window), fake::Dec(index), fake::Dec(value)})) {
        return static_cast<LONG_PTR>(*answer);
    }
    // Indexing creates a missing entry as 0, so the first set of a pair returns 0. The old value
    // must be copied before the reference is overwritten.
    LONG_PTR& stored = TheWindowLongs()[std::make_pair(window, index)];
    const LONG_PTR previous = stored;
    stored = value;
    return previous;
}

LONG_PTR GetWindowLongW(HWND window, int index) {
    if (auto answer =
            fake::Called("GetWindowLongW", {fake::WindowName(window), fake::Dec(index)})) {
        return static_cast<LONG_PTR>(*answer);
    }
    WindowLongs::const_iterator found = TheWindowLongs().find(std::make_pair(window, index));
    return found == TheWindowLongs().end() ? 0 : found->second;
}

namespace fake {

HWND Window(int number) {
    // Window(7) is logged as "hwnd#7", while Window(0) is the null handle and is logged as "null".
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(number));
}

std::string WindowName(HWND window) {
    if (!window) {
        return "null";
    }
    return "hwnd#" + Dec(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(window)));
}

std::string MessageText(const MSG& message) {
    return "{" + WindowName(message.hwnd) + ", " + Hex(message.message) + ", " +
           Hex(message.wParam) + ", " + Hex(static_cast<std::uint64_t>(message.lParam)) + "}";
}

} // namespace fake
