// SetForegroundWindow as on the device, where a handle with its lowest bit set asks for the
// window and what it owns: the window (that bit cleared) comes to the front, and with it the
// enabled pop-up it owns and last had active, which then is the foreground window (the about
// box over the main window). Desktop Win32 takes the bit as part of the handle.

#include "DeviceImport.h"

namespace {

using SetForegroundWindowFunction = BOOL(WINAPI*)(HWND);

// Pop-ups of pop-ups too, in case a box opens another; the owner chain is short.
constexpr int kMostOwnedLevels = 8;

HWND FrontPopup(HWND window) {
    for (int level = 0; level < kMostOwnedLevels; ++level) {
        HWND popup = GetLastActivePopup(window);
        if (popup == nullptr || popup == window || GetWindow(popup, GW_OWNER) != window ||
            !IsWindowVisible(popup) || !IsWindowEnabled(popup)) {
            break;
        }
        window = popup;
    }
    return window;
}

void RaiseWindow(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL WINAPI DeviceSetForegroundWindow(HWND handle) {
    static const auto system =
        shell::SystemFunction<SetForegroundWindowFunction>(L"user32.dll", "SetForegroundWindow");
    const ULONG_PTR bits = reinterpret_cast<ULONG_PTR>(handle);
    if (!(bits & 1)) {
        return system(handle);
    }
    HWND window = reinterpret_cast<HWND>(bits & ~static_cast<ULONG_PTR>(1));
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    HWND front = FrontPopup(window);
    // Activation alone leaves the stacking as it was here. The owner first, so that it
    // lies just below its pop-up, over the other programs' windows.
    RaiseWindow(window);
    if (front != window) {
        RaiseWindow(front);
    }
    return system(front);
}

} // namespace

TAVRINO_DEVICE_IMPORT(SetForegroundWindow, 4, DeviceSetForegroundWindow)
