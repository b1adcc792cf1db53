#include <windows.h>

// Placeholder until the start-up takes over this entry point with the single-instance
// test, the main window and the message loop. It creates no window, so it ends as a start
// whose main window could not be made: with exit code 0.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    return 0;
}
