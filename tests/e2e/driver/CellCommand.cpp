// cell: the whole text of one cell of a report-view list control, however long it is;
// the list command reads at most 1023 code units of a cell.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "RemoteMemory.h"

#include <commctrl.h>

#include <optional>

namespace driver {

namespace {

struct CellAddress {
    HWND list;
    int row;
    int column;
};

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

std::optional<std::wstring> ReadWholeCell(const CellAddress& cell) {
    DWORD processId = 0;
    GetWindowThreadProcessId(cell.list, &processId);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    bool fits = false;
    for (std::size_t capacity = 1024; !fits && capacity <= (1u << 26); capacity *= 4) {
        text = ReadCellInto(process, cell, capacity, fits);
        if (!text) {
            break;
        }
    }
    CloseHandle(process);
    return fits ? text : std::nullopt;
}

} // namespace

// TITLE CONTROL_ID ROW COLUMN: prints the cell's text and a line feed.
int Cell(const Arguments& arguments) {
    const auto id = ParseNumber(arguments[1]);
    const auto row = ParseNumber(arguments[2]);
    const auto column = ParseNumber(arguments[3]);
    if (!id || !row || !column) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    HWND list = GetDlgItem(window, static_cast<int>(*id));
    if (list == nullptr) {
        e2e::PrintErrorLine(L"the window has no control " + arguments[1]);
        return kFailed;
    }
    const LRESULT rows = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    if (*row >= static_cast<unsigned long>(rows)) {
        e2e::PrintErrorLine(L"the list has " + std::to_wstring(rows) + L" rows");
        return kFailed;
    }
    const auto text = ReadWholeCell({list, static_cast<int>(*row), static_cast<int>(*column)});
    if (!text) {
        e2e::PrintErrorLine(L"cannot read the cell across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    e2e::PrintLine(*text);
    return kDone;
}

} // namespace driver
