// The life of the main window: made, shown, and pumped by the thread's loop until it closes.
#pragma once

#include <windows.h>

// The code that closed the main window (1 or 2), or 0 when it could not be made.
int RunApplication(LPWSTR commandLine, int showCommand);
