// wait-gone: waits until no top-level window has the title, for a window that is closing
// or a process that is ending.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Polling.h"

namespace driver {

int WaitGone(const Arguments& arguments) {
    const std::wstring& title = arguments[0];
    const auto timeout = ParseNumber(arguments[1]);
    if (!timeout) {
        return kBadArguments;
    }
    if (PollUntil(*timeout, [&title] { return FindWindowW(nullptr, title.c_str()) == nullptr; })) {
        return kDone;
    }
    e2e::PrintErrorLine(L"a window titled \"" + title + L"\" is still there after " + arguments[1] +
                        L" ms");
    return kFailed;
}

} // namespace driver
