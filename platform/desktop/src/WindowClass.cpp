#include "WindowClass.h"

// The linker's symbol for the start of this module's image: the right module whether the
// stand-in ends up in a program or in a library.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace shell {

HINSTANCE ShellModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

void RegisterShellClass(const wchar_t* name, WNDPROC procedure, int extraBytes) {
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(ShellModule(), name, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = ShellModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace shell
