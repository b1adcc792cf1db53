// The simulated input panel: a keyboard picture just above the menu bar, one for the
// process, on the thread that first shows it. Each change is announced to the thread's
// top-level windows with WM_SETTINGCHANGE and SPI_SETSIPINFO, sent as the device does.
#pragma once

namespace shell {

inline constexpr wchar_t kInputPanelClass[] = L"TavrinoInputPanel";
inline constexpr wchar_t kInputPanelTitle[] = L"Keyboard";

bool InputPanelShown();
void ShowInputPanel(bool shown);

} // namespace shell
