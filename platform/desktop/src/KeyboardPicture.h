// What the simulated input panel shows: rows of labelled keys, plainly a keyboard.
#pragma once

#include <windows.h>

namespace shell {

void PaintKeyboard(HDC dc, const RECT& area);

} // namespace shell
