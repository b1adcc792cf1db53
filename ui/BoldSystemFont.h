// The title strip's font: the system font in bold.
#pragma once

#include <windows.h>

// The caller owns the font and deletes it; null when none could be made.
HFONT CreateBoldSystemFont();
