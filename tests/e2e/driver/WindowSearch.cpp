/*
 * Gathers window handles with the two enumeration calls, which share one callback that appends to
 * a vector passed through the LPARAM, and searches them by text. Owned windows are found by
 * walking up each top-level window's owner chain, so a window owned through another one counts as
 * well. The related-window search takes the descendants first and turns to the owned windows only
 * when none of those matches.
 */
#include "WindowSearch.h"

namespace driver {

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

bool IsOwnedBy(HWND window, HWND owner) {
    for (HWND next = GetWindow(window, GW_OWNER); next != nullptr;
         next = GetWindow(next, GW_OWNER)) {
        if (next == owner) {
            return true;
        }
    }
    return false;
}

} // namespace

std::wstring WindowText(HWND window) {
    // The extra element leaves room for the terminator that GetWindowTextW writes, and the resize
    // then cuts the string to the length copied: a title of five characters uses a buffer of six
    // and comes back as five.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring RectText(const RECT& rect) {
    return std::to_wstring(rect.left) + L" " + std::to_wstring(rect.top) + L" " +
           std::to_wstring(rect.right) + L" " + std::to_wstring(rect.bottom);
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> windows;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> OwnedWindows(HWND window) {
    std::vector<HWND> topLevel;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<HWND> owned;
    for (HWND candidate : topLevel) {
        if (IsOwnedBy(candidate, window)) {
            owned.push_back(candidate);
        }
    }
    return owned;
}

HWND FindRelatedWindow(HWND window, const std::wstring& text) {
    for (HWND child : Descendants(window)) {
        if (WindowText(child) == text) {
            return child;
        }
    }
    for (HWND owned : OwnedWindows(window)) {
        if (WindowText(owned) == text) {
            return owned;
        }
        for (HWND child : Descendants(owned)) {
            if (WindowText(child) == text) {
                return child;
            }
        }
    }
    return nullptr;
}

} // namespace driver
