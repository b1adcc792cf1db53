/*
 * Derives the shell's rectangles from the current screen size and resolution, queried again on
 * every call. They stack upwards from the bottom edge: the menu bar's top is the input panel's
 * bottom, and the desktop ends where the upper of those shown begins.
 */
#include "ShellGeometry.h"

namespace shell {

namespace {

constexpr int kMenuBarHeight = 26;
constexpr int kInputPanelHeight = 80;

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) {
        ReleaseDC(nullptr, screen);
    }
    // Falling back to 96 makes Scaled return lengths unchanged.
    return dpi > 0 ? dpi : 96;
}

} // namespace

int ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

int Scaled(int length) {
    // MulDiv rounds to the nearest integer: at 120 dpi the bar's 26 becomes 32.5, hence 33.
    return MulDiv(length, ScreenDpi(), 96);
}

RECT MenuBarRect() {
    return RECT{0, ScreenHeight() - Scaled(kMenuBarHeight), ScreenWidth(), ScreenHeight()};
}

RECT InputPanelRect() {
    const RECT bar = MenuBarRect();
    return RECT{0, bar.top - Scaled(kInputPanelHeight), ScreenWidth(), bar.top};
}

RECT VisibleDesktop(bool panelShown) {
    const RECT bottom = panelShown ? InputPanelRect() : MenuBarRect();
    return RECT{0, 0, ScreenWidth(), bottom.top};
}

} // namespace shell
