// rect: where a window is on the screen, the top-level window itself or one that belongs
// to it, found by its text.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "WindowSearch.h"

namespace driver {

// Prints "left top right bottom" in screen pixels, right and bottom exclusive.
int Rect(const Arguments& arguments) {
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    if (arguments.size() > 1) {
        window = FindRelatedWindow(window, arguments[1]);
        if (window == nullptr) {
            e2e::PrintErrorLine(L"no window with the text \"" + arguments[1] +
                                L"\" in or owned by \"" + arguments[0] + L"\"");
            return kFailed;
        }
    }
    RECT rect = {};
    GetWindowRect(window, &rect);
    e2e::PrintLine(RectText(rect));
    return kDone;
}

} // namespace driver
