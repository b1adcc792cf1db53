// The Done soft key of a window's menu bar, as a user taps it: found among the pop-ups the
// window owns, and pressed and released with the mouse.
#pragma once

#include <windows.h>

namespace e2e {

// The middle of the Done soft key in screen pixels: its button where the bar has one,
// else the bar's left end, where the device puts its label. False without a shown bar.
bool DonePoint(HWND window, POINT& point);

// A press and release of the mouse's left button, each at the point; false when not sent.
bool Tap(POINT point);

} // namespace e2e
