// cell: the whole text of one cell of a report-view list control, however long it is.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "WholeCell.h"

#include <commctrl.h>

#include <optional>

namespace driver {

namespace {

std::optional<std::wstring> ReadCellOfAnotherProcess(const CellAddress& cell) {
    DWORD processId = 0;
    GetWindowThreadProcessId(cell.list, &processId);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) {
        return std::nullopt;
    }
    auto text = ReadWholeCell(process, cell);
    CloseHandle(process);
    return text;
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
    const auto text =
        ReadCellOfAnotherProcess({list, static_cast<int>(*row), static_cast<int>(*column)});
    if (!text) {
        e2e::PrintErrorLine(L"cannot read the cell across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    e2e::PrintLine(*text);
    return kDone;
}

} // namespace driver
