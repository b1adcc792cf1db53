// cell: the whole text of one cell of a report-view list control, however long it is.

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
    CellAddress cell{};
    if (const int status = FindCellOfWindow(arguments, cell); status != kDone) {
        return status;
    }
    const LRESULT rows = SendMessageW(cell.list, LVM_GETITEMCOUNT, 0, 0);
    if (static_cast<unsigned long>(cell.row) >= static_cast<unsigned long>(rows)) {
        e2e::PrintErrorLine(L"the list has " + std::to_wstring(rows) + L" rows");
        return kFailed;
    }
    const auto text = ReadCellOfAnotherProcess(cell);
    if (!text) {
        e2e::PrintErrorLine(L"cannot read the cell across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    e2e::PrintLine(*text);
    return kDone;
}

} // namespace driver
