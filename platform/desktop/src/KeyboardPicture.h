// Pictures of a keyboard: what the simulated input panel shows, rows of labelled keys,
// and the small one on the menu bar's input-panel button.
#pragma once

#include <windows.h>

namespace shell {

void PaintKeyboard(HDC dc, const RECT& area);

// An outline with three rows of keys and a space bar, centred in the area, in one colour.
void PaintKeyboardIcon(HDC dc, const RECT& area, COLORREF ink);

} // namespace shell
