// How the shell's buttons look: the title bar's raised push button, and the flat faces of
// the menu bar, as the device draws its soft-key bar: a plain label, and the input-panel
// button as a small keyboard picture. A pressed flat face shows in the highlight colours.
#pragma once

#include <windows.h>

namespace shell {

enum class ButtonFace {
    kPush,
    kLabelAtLeft, // the bar's first soft key, its label at the bar's left end
    kLabel,
    kLabelAtRight, // the last, at the right end
    kKeyboard,
};

// background: the brush of what the flat faces lie on (the push face needs none).
void PaintButtonFace(HWND button, HDC dc, ButtonFace face, bool pressed, HBRUSH background);

} // namespace shell
