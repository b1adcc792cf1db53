// The window classes of the simulated shell, registered in the module that holds it.
#pragma once

#include <windows.h>

namespace shell {

HINSTANCE ShellModule();

// Registers the class on its first use; later calls find it registered.
void RegisterShellClass(const wchar_t* name, WNDPROC procedure, int extraBytes = 0);

} // namespace shell
