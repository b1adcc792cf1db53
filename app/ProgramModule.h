// The program's own module: the one whose resources hold the templates, strings and menu-bar
// definitions. Set once by the entry function, before any window exists.
#pragma once

#include <windows.h>

HINSTANCE ProgramModule();
void SetProgramModule(HINSTANCE module);
