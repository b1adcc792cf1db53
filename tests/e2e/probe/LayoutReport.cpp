// The controls of a dialog as the platform places them when it makes the dialog from its
// template and nothing moves them: the places a program's own dialog is compared with.

#include "DialogCreation.h"
#include "Report.h"
#include "ResourceData.h"

#include <string>

namespace probe {

// Prints "control N left top right bottom" per control, in the dialog's client pixels.
int ReportLayout(HMODULE program, WORD dialogId) {
    const auto bytes = LoadResourceBytes(program, reinterpret_cast<LPCWSTR>(RT_DIALOG),
                                         MAKEINTRESOURCEW(dialogId));
    if (!bytes) {
        return 1;
    }
    const RecordedDialog recorded = CreateRecordedDialog(program, *bytes);
    if (recorded.dialog == nullptr) {
        return 1;
    }
    int number = 0;
    for (HWND child = GetWindow(recorded.dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT box = {};
        GetWindowRect(child, &box);
        MapWindowPoints(nullptr, recorded.dialog, reinterpret_cast<POINT*>(&box), 2);
        Line(L"control " + std::to_wstring(++number) + L" " + std::to_wstring(box.left) + L" " +
             std::to_wstring(box.top) + L" " + std::to_wstring(box.right) + L" " +
             std::to_wstring(box.bottom));
    }
    DestroyWindow(recorded.dialog);
    return 0;
}

} // namespace probe
