// The simulated input panel: a keyboard along the bottom of the screen, above the menu bar.
// Every change is announced to the thread's top-level windows, as the device announces it.
#pragma once

#include <windows.h>

namespace shell {

bool InputPanelShown();
void ShowInputPanel(bool shown);
void ToggleInputPanel();

} // namespace shell
