// Test side of the graphics stand-in. Device contexts, fonts and brushes are named handles
// ("dc#1", "font#1", "stock#13", "syscolor-brush#0x40000014"); SelectObject answers a new
// "prior#N" handle, so a test can see what is selected back. Reset restores the defaults.
#pragma once

#include <windows.h>

#include <string>

namespace fake {

// GetDeviceCaps answers this for the index, on every device context. Defaults: 96 pixels per
// inch both ways, a screen 240 pixels wide.
void SetDeviceCaps(int index, int value);

// What GetObjectW writes for the system font.
LOGFONTW SystemFontDescription();

// The colour GetSysColor answers for an index: its low byte in each of the three channels.
COLORREF SysColor(int index);

std::string RectText(const RECT& rect); // "{0, 0, 240, 24}"

} // namespace fake
