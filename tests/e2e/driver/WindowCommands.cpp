// wait-window, send and post: a top-level window found by its exact title.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Polling.h"

#include <string>

namespace driver {

namespace {

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

std::optional<Message> ParseMessage(const Arguments& arguments) {
    const auto id = ParseNumber(arguments[1]);
    const auto wParam = ParseNumber(arguments[2]);
    const auto lParam = ParseNumber(arguments[3]);
    if (!id || !wParam || !lParam) {
        return std::nullopt;
    }
    return Message{static_cast<UINT>(*id), static_cast<WPARAM>(*wParam),
                   static_cast<LPARAM>(*lParam)};
}

} // namespace

// Waits for the window to be visible, not just to exist: a dialog gets its title before
// its initialisation has run, and is shown only after it.
int WaitWindow(const Arguments& arguments) {
    const std::wstring& title = arguments[0];
    const auto timeout = ParseNumber(arguments[1]);
    if (!timeout) {
        return kBadArguments;
    }
    const bool shown = PollUntil(*timeout, [&title] {
        HWND window = FindWindowW(nullptr, title.c_str());
        return window != nullptr && IsWindowVisible(window);
    });
    if (shown) {
        return kDone;
    }
    e2e::PrintErrorLine(L"no visible window titled \"" + title + L"\" after " + arguments[1] +
                        L" ms");
    return kFailed;
}

namespace {

// Parses TITLE MSG WPARAM LPARAM, finds the window and hands both to deliver.
template <typename Deliver> int DeliverMessage(const Arguments& arguments, Deliver deliver) {
    const auto message = ParseMessage(arguments);
    if (!message) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    return deliver(window, *message);
}

} // namespace

// Prints the message's result as a signed decimal number.
int Send(const Arguments& arguments) {
    return DeliverMessage(arguments, [](HWND window, const Message& message) {
        const LRESULT result = SendMessageW(window, message.id, message.wParam, message.lParam);
        e2e::PrintLine(std::to_wstring(result));
        return kDone;
    });
}

int Post(const Arguments& arguments) {
    return DeliverMessage(arguments, [](HWND window, const Message& message) {
        if (!PostMessageW(window, message.id, message.wParam, message.lParam)) {
            e2e::PrintErrorLine(L"PostMessageW failed with error " +
                                std::to_wstring(GetLastError()));
            return kFailed;
        }
        return kDone;
    });
}

} // namespace driver
