// A dialog created from a template while recording what the dialog manager asked of
// CreateWindowEx for each window: the template's geometry and texts, before a control
// resizes itself (an icon static takes its icon's size).
#pragma once

#include "ResourceData.h"

#include <windows.h>

#include <string>
#include <vector>

namespace probe {

struct Creation {
    HWND window;
    std::wstring text; // quoted, or "resource N" for a resource given by number
    RECT box;          // pixels, relative to the parent
};

struct RecordedDialog {
    HWND dialog = nullptr;
    std::vector<Creation> creations;

    const Creation* Of(HWND window) const;
};

RecordedDialog CreateRecordedDialog(HMODULE program, const ResourceBytes& dialogTemplate);

} // namespace probe
