/*
 * Fills a list control by messages alone: first the two columns, then for each port a row whose
 * first cell is the name and whose second is the description.
 */
#include "ui/PortTable.h"

#include <commctrl.h>

namespace {

// Fixed pixel widths, not scaled for the screen.
const int kPortColumnWidth = 80;
const int kDescriptionColumnWidth = 120;

void InsertColumn(HWND list, int index, UINT mask, int width, LPCWSTR heading) {
    LVCOLUMNW column;
    ZeroMemory(&column, sizeof column);
    column.mask = mask;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<LPWSTR>(heading);
    // Read only when the mask has LVCF_SUBITEM, so column 0 goes without it.
    column.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
}

// The index where the control placed the row.
int InsertRow(HWND list, int requestedIndex, const PortEntry& entry) {
    LVITEMW item;
    ZeroMemory(&item, sizeof item);
    item.mask = LVIF_TEXT;
    item.iItem = requestedIndex;
    // The cast is needed because the structure serves reading and writing alike; an insertion only
    // reads the text.
    item.pszText = const_cast<LPWSTR>(entry.PortName.Get());
    const int placed =
        static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));

    ZeroMemory(&item, sizeof item);
    item.mask = LVIF_TEXT;
    // The control may place a row elsewhere than asked, so the description must follow the
    // returned index or it would land beside another port.
    item.iItem = placed;
    item.iSubItem = 1;
    item.pszText = const_cast<LPWSTR>(entry.Description.Get());
    SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return placed;
}

} // namespace

void InsertPortColumns(HWND list) {
    InsertColumn(list, 0, LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, kPortColumnWidth, TEXT("Port"));
    InsertColumn(list, 1, LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, kDescriptionColumnWidth,
                 TEXT("Description"));
}

// Each row is asked for at the index where the previous one went.
void InsertPortRows(HWND list, const PortList& ports) {
    int rowIndex = 0;
    for (UINT position = 0; position < ports.GetCount(); ++position) {
        // In a control that does not sort, each row would go in at 0 and push the earlier ones
        // down, reversing the list.
        rowIndex = InsertRow(list, rowIndex, ports.GetAt(position));
    }
}
