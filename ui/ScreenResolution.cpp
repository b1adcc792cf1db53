/*
 * Reads each axis's resolution at its first use and scales lengths by the kept value. The cache
 * has no lock.
 */
#include "ui/ScreenResolution.h"

namespace {

struct CachedCapability {
    bool read;
    int value;
};

CachedCapability logPixelsX = {false, 0};
CachedCapability logPixelsY = {false, 0};

// Marked as read before the screen is asked: a failed read stays -1 for the process's life.
int ReadOnce(CachedCapability& capability, int index) {
    if (capability.read) {
        return capability.value;
    }
    capability.read = true;
    capability.value = -1;
    HDC screen = GetDC(NULL);
    if (screen) {
        capability.value = GetDeviceCaps(screen, index);
        ReleaseDC(NULL, screen);
    }
    return capability.value;
}

int Scale(int length, int pixelsPerInch) {
    // Adding 48, half of 96, rounds: 24 at 131 dpi gives 3192 / 96 = 33. After a failed read, -1
    // gives 24 / 96 = 0.
    return (length * pixelsPerInch + 48) / 96;
}

} // namespace

int LogPixelsX() {
    return ReadOnce(logPixelsX, LOGPIXELSX);
}

int LogPixelsY() {
    return ReadOnce(logPixelsY, LOGPIXELSY);
}

int ScaleX(int length) {
    return Scale(length, LogPixelsX());
}

int ScaleY(int length) {
    return Scale(length, LogPixelsY());
}
