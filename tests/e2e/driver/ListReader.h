// The texts a report-view list control shows, read from the process that owns it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {

struct ListColumn {
    std::wstring text;
    int width;  // pixels
    int format; // LVCFMT_ flags
};

struct ListContents {
    std::vector<ListColumn> columns;
    std::vector<std::vector<std::wstring>> rows; // in display order, one cell per column
};

// Empty when the owning process cannot be opened or its memory cannot be used.
std::optional<ListContents> ReadListControl(HWND list);

} // namespace driver
