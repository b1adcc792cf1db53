// The shell's buttons (the menu bar's soft keys and input-panel button, the title bar's
// Done button). Unlike a BUTTON control they never take the focus or the activation: on
// the device a tap on the bar leaves the dialog active, with its focus where it was.
#pragma once

#include "ButtonFaces.h"

#include <windows.h>

namespace shell {

inline constexpr wchar_t kShellButtonClass[] = L"TavrinoShellButton";

// A click sends WM_COMMAND (low word the id, high word BN_CLICKED, lParam the button) to
// the button's parent, or to its owner when it is a popup. style holds WS_CHILD or WS_POPUP.
// A flat face takes its background from the parent's answer to WM_CTLCOLORBTN.
HWND CreateShellButton(HWND parent, const wchar_t* text, WORD id, DWORD style, DWORD extendedStyle,
                       const RECT& rect, ButtonFace face = ButtonFace::kPush);

} // namespace shell
