// A cell of a report-view list control read whole, however long, from the process that
// owns the control.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace driver {

struct CellAddress {
    HWND list;
    int row;
    int column;
};

// Empty when the owner's memory cannot be used. `process` has VM operation, read and write
// access to the list's owner.
std::optional<std::wstring> ReadWholeCell(HANDLE process, const CellAddress& cell);

} // namespace driver
