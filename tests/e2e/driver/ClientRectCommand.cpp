// client-rect: where a window's client area is on the screen, the origin that its own
// painting and its controls' places are measured from.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "WindowSearch.h"

namespace driver {

// Prints "left top right bottom" in screen pixels, right and bottom exclusive.
int ClientRect(const Arguments& arguments) {
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    RECT client = {};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    e2e::PrintLine(RectText(client));
    return kDone;
}

} // namespace driver
