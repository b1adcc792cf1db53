// cell-rect: where one cell of a report-view list control lies on the screen, so that a case
// can look at the cell's pixels on a screenshot.

#include "Commands.h"
#include "Console.h"
#include "ListLookup.h"
#include "RemoteMemory.h"

#include <commctrl.h>

#include <optional>

namespace driver {

namespace {

// The list's owner reads and writes the rectangle of LVM_GETSUBITEMRECT in its own memory.
std::optional<RECT> LabelRect(HWND list, int row, int column) {
    const UniqueHandle process = OpenOwner(list);
    if (!process) {
        return std::nullopt;
    }
    RemoteMemory memory(process.get(), sizeof(RECT));
    RECT rect = {LVIR_LABEL, column, 0, 0};
    if (memory.IsValid() && memory.Write(0, &rect, sizeof rect) &&
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(memory.At(0))) != 0 &&
        memory.Read(0, &rect, sizeof rect)) {
        return rect;
    }
    return std::nullopt;
}

} // namespace

// TITLE CONTROL_ID ROW COLUMN: prints "left top right bottom" of the cell's text area in
// screen pixels, cut to what the list shows of it.
int CellRect(const Arguments& arguments) {
    CellAddress cell{};
    if (const int status = FindCellOfWindow(arguments, cell); status != kDone) {
        return status;
    }
    const HWND list = cell.list;
    auto rect = LabelRect(list, cell.row, cell.column);
    if (!rect) {
        e2e::PrintErrorLine(L"no cell " + arguments[2] + L" " + arguments[3] + L" to be had");
        return kFailed;
    }
    RECT shown;
    GetClientRect(list, &shown);
    IntersectRect(&*rect, &*rect, &shown);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&*rect), 2);
    e2e::PrintLine(std::to_wstring(rect->left) + L" " + std::to_wstring(rect->top) + L" " +
                   std::to_wstring(rect->right) + L" " + std::to_wstring(rect->bottom));
    return kDone;
}

} // namespace driver
