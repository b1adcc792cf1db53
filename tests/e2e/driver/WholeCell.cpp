#include "WholeCell.h"

#include "RemoteMemory.h"

#include <commctrl.h>

namespace driver {

namespace {

// The cell's text as far as `capacity` code units, its zero included, hold it; `fits`
// tells whether that was all of it.
std::optional<std::wstring> ReadCellInto(HANDLE process, const CellAddress& cell,
                                         std::size_t capacity, bool& fits) {
    RemoteMemory memory(process, sizeof(LVITEMW) + capacity * sizeof(wchar_t));
    LVITEMW request = {};
    request.iSubItem = cell.column;
    request.pszText = static_cast<LPWSTR>(memory.At(sizeof request));
    request.cchTextMax = static_cast<int>(capacity);
    if (!memory.IsValid() || !memory.Write(0, &request, sizeof request)) {
        return std::nullopt;
    }
    const LRESULT length =
        SendMessageW(cell.list, LVM_GETITEMTEXTW, cell.row, reinterpret_cast<LPARAM>(memory.At(0)));
    // A copy cut to the buffer fills it up to its last unit.
    fits = static_cast<std::size_t>(length) + 1 < capacity;
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    if (length > 0 && !memory.Read(sizeof request, text.data(), text.size() * sizeof(wchar_t))) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::wstring> ReadWholeCell(HANDLE process, const CellAddress& cell) {
    std::optional<std::wstring> text;
    bool fits = false;
    for (std::size_t capacity = 1024; !fits && capacity <= (1u << 26); capacity *= 4) {
        text = ReadCellInto(process, cell, capacity, fits);
        if (!text) {
            break;
        }
    }
    return fits ? text : std::nullopt;
}

} // namespace driver
