// Keeps a full-screen dialog clear of the input panel when the panel is shown, and over the
// panel's area when it is hidden.
#pragma once

#include <windows.h>

void FitToInputPanel(HWND dialog);
