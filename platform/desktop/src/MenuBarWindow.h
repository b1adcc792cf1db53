// The simulated menu bar: a flat strip along the bottom of the screen, owned by its dialog,
// with the definition's buttons as soft-key labels and the input-panel button as a keyboard
// picture (its window text names it). A button's command goes to the owner in WM_COMMAND;
// the input-panel button shows or hides the input panel.
#pragma once

#include "MenuBarDefinition.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace shell {

inline constexpr wchar_t kMenuBarClass[] = L"TavrinoMenuBar";
inline constexpr wchar_t kMenuBarTitle[] = L"Menu Bar";
inline constexpr wchar_t kInputPanelButtonText[] = L"Input Panel";

struct MenuBarLook {
    bool inputPanelButton;
    bool hidden; // made, but not shown with its owner
    std::optional<COLORREF> background;
};

HWND CreateMenuBarWindow(HWND owner, const std::vector<BarButton>& buttons,
                         const MenuBarLook& look);

} // namespace shell
