// The Pocket PC shell's interface as the product code sees it on desktop Win32, where
// the shell does not exist. Declarations join here as the product code comes to use them.
#ifndef TAVRINO_DESKTOP_AYGSHELL_H
#define TAVRINO_DESKTOP_AYGSHELL_H

#include <windows.h>

#endif
