// Where the simulated shell puts things: a menu bar along the bottom of the screen and the
// input panel just above it, sized for the screen's resolution as on the device. There is no
// task bar: the visible desktop starts at the top of the screen.
#pragma once

#include <windows.h>

namespace shell {

int ScreenWidth();
int ScreenHeight();
// A length for a 96-dpi screen, scaled to this one.
int Scaled(int length);

RECT MenuBarRect();
RECT InputPanelRect();
// The screen less the menu bar, and less the panel too while it is shown.
RECT VisibleDesktop(bool panelShown);

} // namespace shell
