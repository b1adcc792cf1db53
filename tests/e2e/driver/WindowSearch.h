// Finding the windows that belong to a top-level window: its descendants, and the
// top-level windows it owns (a menu bar or a popup button lives in one of those).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// The text as the window's owner set it; for a window of another process it is read
// without sending it a message.
std::wstring WindowText(HWND window);

std::wstring ClassName(HWND window);

// "left top right bottom", as the commands print a rectangle.
std::wstring RectText(const RECT& rect);

// Every window below this one, depth first, each parent before its children.
std::vector<HWND> Descendants(HWND window);

// The top-level windows whose chain of owners leads to this window.
std::vector<HWND> OwnedWindows(HWND window);

// The first of the window's descendants with exactly this text, then of the windows it
// owns and their descendants; null when there is none.
HWND FindRelatedWindow(HWND window, const std::wstring& text);

} // namespace driver
