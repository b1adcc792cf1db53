// What a dialog with a title strip does: paint the strip across its top and keep its controls
// below it. The strip is titleHeight pixels high, not 0.
#pragma once

#include <windows.h>

void PaintTitle(HWND dialog, int titleHeight);
void ShiftChildrenBelowTitle(HWND dialog, int titleHeight);
