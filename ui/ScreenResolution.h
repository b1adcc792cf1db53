// The screen's resolution, read once per process, and lengths given for a 96-dpi screen
// scaled to it.
#pragma once

#include <windows.h>

// Logical pixels per inch of the screen, or -1 when the screen could not be asked.
int LogPixelsX();
int LogPixelsY();

// (v * pixels per inch + 48) / 96: nearest whole pixel for positive lengths.
int ScaleX(int length);
int ScaleY(int length);
