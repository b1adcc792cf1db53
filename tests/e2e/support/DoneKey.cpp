#include "DoneKey.h"

#include <cwchar>

namespace e2e {

namespace {

struct OwnedSearch {
    HWND owner;
    HWND bar;
};

BOOL CALLBACK FindMenuBar(HWND window, LPARAM search) {
    OwnedSearch& found = *reinterpret_cast<OwnedSearch*>(search);
    wchar_t text[32] = L"";
    GetWindowTextW(window, text, 32);
    if (GetWindow(window, GW_OWNER) == found.owner && IsWindowVisible(window) &&
        std::wcscmp(text, L"Menu Bar") == 0) {
        found.bar = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

bool DonePoint(HWND window, POINT& point) {
    OwnedSearch search = {window, nullptr};
    EnumWindows(FindMenuBar, reinterpret_cast<LPARAM>(&search));
    if (search.bar == nullptr) {
        return false;
    }
    RECT key;
    HWND done = FindWindowExW(search.bar, nullptr, nullptr, L"Done");
    GetWindowRect(done != nullptr ? done : search.bar, &key);
    if (done == nullptr) {
        key.right = key.left + 2 * (key.bottom - key.top);
    }
    point.x = (key.left + key.right) / 2;
    point.y = (key.top + key.bottom) / 2;
    return true;
}

// A stylus reports its point with the press and the release. A bare press lands where the
// cursor is when it arrives, and a window opening under the screen's pointer moves the
// cursor there too: now and then between the move and the press, and the tap was lost.
bool Tap(POINT point) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    constexpr DWORD kAtPoint = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT inputs[3] = {};
    const DWORD flags[3] = {kAtPoint, kAtPoint | MOUSEEVENTF_LEFTDOWN,
                            kAtPoint | MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = (point.x * 65536 + width - 1) / width;
        inputs[i].mi.dy = (point.y * 65536 + height - 1) / height;
        inputs[i].mi.dwFlags = flags[i];
    }
    return SendInput(3, inputs, sizeof inputs[0]) == 3;
}

} // namespace e2e
