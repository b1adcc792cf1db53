// cell: the whole text of one cell of a report-view list control, however long it is.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "ListLookup.h"
#include "RemoteMemory.h"
#include "WholeCell.h"

#include <commctrl.h>

#include <optional>

namespace driver {

namespace {

std::optional<std::wstring> ReadCellOfAnotherProcess(const CellAddress& cell) {
    const UniqueHandle process = OpenOwner(cell.list);
    if (!process) {
        return std::nullopt;
    }
    return ReadWholeCell(process.get(), cell);
}

} // namespace

// TITLE CONTROL_ID ROW COLUMN: prints the cell's text and a line feed.
int Cell(const Arguments& arguments) {
    const auto row = ParseNumber(arguments[2]);
    const auto column = ParseNumber(arguments[3]);
    if (!row || !column) {
        return kBadArguments;
    }
    HWND list = nullptr;
    if (const int status = FindListOfWindow(arguments[0], arguments[1], list); status != kDone) {
        return status;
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
