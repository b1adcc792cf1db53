// child-rects: every control inside a top-level window and where it sits in the window's
// client area, which stays the same wherever the window itself is moved.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "Format.h"
#include "WindowSearch.h"

namespace driver {

// Prints "1000 SysListView32 "text" 0 0 300 160" per control, depth first.
int ChildRects(const Arguments& arguments) {
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    for (HWND child : Descendants(window)) {
        RECT rect = {};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        e2e::PrintLine(std::to_wstring(GetDlgCtrlID(child)) + L" " + ClassName(child) + L" " +
                       e2e::Quoted(WindowText(child)) + L" " + RectText(rect));
    }
    return kDone;
}

} // namespace driver
