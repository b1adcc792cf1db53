// Where the menu bar's buttons go, as the device lays out its soft keys: the first half of
// the buttons (rounded up) share the left side, the rest the right side, and the
// input-panel button sits in the middle.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace shell {

struct MenuBarLayout {
    std::vector<RECT> buttons;
    RECT inputPanelButton; // empty when the bar has none
};

MenuBarLayout LayOutMenuBar(const RECT& bar, std::size_t buttons, bool inputPanelButton);

} // namespace shell
