/*
 * Moves each direct child of a dialog down by the strip's height, keeping its size.
 */
#include "ui/TitleStrip.h"

namespace {

void MoveDown(HWND dialog, HWND child, int distance) {
    RECT place = {0, 0, 0, 0};
    GetWindowRect(child, &place);
    // GetWindowRect answers in screen coordinates, but MoveWindow takes a child's place in its
    // parent's client area.
    MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&place), 2);
    OffsetRect(&place, 0, distance);
    MoveWindow(child, place.left, place.top, place.right - place.left, place.bottom - place.top,
               FALSE);
}

} // namespace

void ShiftChildrenBelowTitle(HWND dialog, int titleHeight) {
    for (HWND child = GetWindow(dialog, GW_CHILD); IsWindow(child);
         child = GetWindow(child, GW_HWNDNEXT)) {
        MoveDown(dialog, child, titleHeight);
    }
}
