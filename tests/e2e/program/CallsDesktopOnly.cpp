// Product-style code that calls functions only desktop Windows has, beside functions the
// device has and the compiler's own runtime: the device-API check must name just the first.
#include <windows.h>

#include <stdlib.h>

// Declared as a header of our own might declare it: without C linkage.
BOOL WINAPI PathFileExistsW(const WCHAR* path);

int ShowNotice(HWND owner, const WCHAR* text) {
    if (!PathFileExistsW(text)) {
        return MessageBoxW(owner, text, TEXT("Tavrino"), MB_OK) + static_cast<int>(wcslen(text));
    }
    MSGBOXPARAMSW params;
    ZeroMemory(&params, sizeof params);
    params.cbSize = sizeof params;
    params.hwndOwner = owner;
    params.lpszText = text;
    return MessageBoxIndirectW(&params) + _wtoi(text);
}

int* MakeCounter() {
    return new int(0);
}

void FreeCounter(int* counter) {
    delete counter;
}
