// Windows as far as the product asks about them: their tree, places, texts and ids, and what
// is done to them (moved, shown, destroyed, brought to the front).
#include "fake/CallLog.h"
#include "fake/Gdi.h"
#include "fake/User.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// One static state holds what a test has said about its windows, in containers keyed by handle,
// and a reset replaces it with an empty one. The setters at the end fill it; the Win32 calls log
// themselves and then read it, some returning a scripted answer instead. Windows need no
// registration: an unknown one has an empty rectangle, origin 0,0, no text and id 0. Among the
// calls that act on a window, only DestroyWindow is remembered, so MoveWindow leaves the stored
// rectangle as it was.
struct WindowState {
    std::map<HWND, std::vector<HWND>> children;
    std::map<HWND, HWND> parents;
    std::map<HWND, RECT> rects;
    std::map<HWND, POINT> clientOrigins;
    std::map<HWND, std::u16string> texts;
    std::map<HWND, int> ids;
    std::set<HWND> destroyed;
};

WindowState& TheWindows() {
    static WindowState state;
    return state;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheWindows() = WindowState(); });

// Scripted answers are numbers and become handles here, 0 becoming null. The caller must have
// checked that there is an answer.
HWND Answered(const std::optional<std::int64_t>& answer) {
    return fake::Window(static_cast<int>(*answer));
}

HWND NextSibling(HWND window) {
    auto parent = TheWindows().parents.find(window);
    if (parent == TheWindows().parents.end()) {
        return NULL;
    }
    const std::vector<HWND>& siblings = TheWindows().children[parent->second];
    auto at = std::find(siblings.begin(), siblings.end(), window);
    // With the children 1, 2, 3, the window after 2 is 3, and after 3 there is none.
    return at + 1 < siblings.end() ? *(at + 1) : NULL;
}

} // namespace

HWND GetWindow(HWND window, UINT relation) {
    if (auto answer = fake::Called("GetWindow", {fake::WindowName(window), fake::Dec(relation)})) {
        return Answered(answer);
    }
    // Only the first child and the next sibling are modelled, enough to walk a tree; other
    // relations give null.
    if (relation == GW_CHILD) {
        const std::vector<HWND>& children = TheWindows().children[window];
        return children.empty() ? NULL : children.front();
    }
    return relation == GW_HWNDNEXT ? NextSibling(window) : NULL;
}

BOOL IsWindow(HWND window) {
    if (auto answer = fake::Called("IsWindow", {fake::WindowName(window)})) {
        return static_cast<BOOL>(*answer);
    }
    // Any handle but null counts as a window until DestroyWindow has been called on that very
    // handle. Destroying a parent does not mark its children.
    return window != NULL && !TheWindows().destroyed.count(window);
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
    // The logged rectangle is the one the caller passed in, before the result overwrites it.
    fake::Called("GetWindowRect", {fake::WindowName(window), fake::RectText(*rect)});
    auto found = TheWindows().rects.find(window);
    *rect = found == TheWindows().rects.end() ? RECT() : found->second;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    fake::Called("MapWindowPoints",
                 {fake::WindowName(from), fake::WindowName(to), fake::Dec(count)});
    // Points are taken as screen coordinates whatever "from" is, and only the target's origin is
    // subtracted: with origin 10,20 the point 15,50 becomes 5,30.
    const POINT origin = TheWindows().clientOrigins[to];
    for (UINT i = 0; i < count; ++i) {
        points[i].x -= origin.x;
        points[i].y -= origin.y;
    }
    return 0;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int maxCount) {
    fake::Called("GetWindowTextW", {fake::WindowName(window), fake::Dec(maxCount)});
    // There is no room even for the terminator, so the buffer is left untouched.
    if (maxCount <= 0) {
        return 0;
    }
    const std::u16string& text = TheWindows().texts[window];
    // One place is kept for the terminating null: "Hello" with maxCount 4 is copied as "Hel" and
    // the result is 3, the null not counted.
    const int copied = std::min(static_cast<int>(text.size()), maxCount - 1);
    text.copy(buffer, copied);
    buffer[copied] = 0;
    return copied;
}

// Control n of a dialog is window n, unless a test says otherwise.
HWND GetDlgItem(HWND dialog, int id) {
    if (auto answer = fake::Called("GetDlgItem", {fake::WindowName(dialog), fake::Dec(id)})) {
        return Answered(answer);
    }
    // The dialog plays no part, so the same id in two dialogs gives the same window.
    return fake::Window(id);
}

int GetDlgCtrlID(HWND control) {
    fake::Called("GetDlgCtrlID", {fake::WindowName(control)});
    auto found = TheWindows().ids.find(control);
    // Ids come only from SetControlId. GetDlgItem does not record them, so window 5 obtained for
    // id 5 still answers 0 here until a test sets its id.
    return found == TheWindows().ids.end() ? 0 : found->second;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    fake::Called("MoveWindow", {fake::WindowName(window), fake::Dec(x), fake::Dec(y),
                                fake::Dec(width), fake::Dec(height), fake::Dec(repaint)});
    return TRUE;
}

BOOL DestroyWindow(HWND window) {
    fake::Called("DestroyWindow", {fake::WindowName(window)});
    TheWindows().destroyed.insert(window);
    return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
    fake::Called("ShowWindow", {fake::WindowName(window), fake::Dec(command)});
    // FALSE tells the caller the window was hidden before; visibility is not tracked, so repeated
    // calls answer the same.
    return FALSE;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    fake::Called("EndDialog", {fake::WindowName(dialog), fake::Dec(result)});
    return TRUE;
}

BOOL SetForegroundWindow(HWND window) {
    if (auto answer = fake::Called("SetForegroundWindow", {fake::WindowName(window)})) {
        return static_cast<BOOL>(*answer);
    }
    return TRUE;
}

HWND GetActiveWindow() {
    if (auto answer = fake::Called("GetActiveWindow", {})) {
        return Answered(answer);
    }
    return NULL;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    if (auto answer =
            fake::Called("FindWindowW", {fake::Text(className), fake::Text(windowName)})) {
        return Answered(answer);
    }
    return NULL;
}

BOOL IsDialogMessageW(HWND dialog, LPMSG message) {
    if (auto answer = fake::Called("IsDialogMessageW",
                                   {fake::WindowName(dialog), fake::MessageText(*message)})) {
        return static_cast<BOOL>(*answer);
    }
    return FALSE;
}

namespace fake {

void SetChildren(HWND parent, const std::vector<HWND>& children) {
    TheWindows().children[parent] = children;
    // Both directions are needed: GetWindow reads the list for the first child, while NextSibling
    // starts from the child and finds the list through its parent.
    for (HWND child : children) {
        TheWindows().parents[child] = parent;
    }
}

void SetWindowRect(HWND window, const RECT& rect) {
    TheWindows().rects[window] = rect;
}

void SetClientOrigin(HWND window, POINT origin) {
    TheWindows().clientOrigins[window] = origin;
}

void SetWindowText(HWND window, const std::u16string& text) {
    TheWindows().texts[window] = text;
}

void SetControlId(HWND control, int id) {
    TheWindows().ids[control] = id;
}

} // namespace fake
