/*
 * Turns the window title, control id and cell numbers of a command line into a list control's
 * handle, a cell address or the list's contents. The other two functions get their handle through
 * FindListOfWindow and hand its status on, so a caller can return it as the command's exit code.
 */
#include "ListLookup.h"

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

namespace driver {

int FindListOfWindow(const std::wstring& title, const std::wstring& controlId, HWND& list) {
    const auto id = ParseNumber(controlId);
    if (!id) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(title);
    if (window == nullptr) {
        return kFailed;
    }
    list = GetDlgItem(window, static_cast<int>(*id));
    if (list == nullptr) {
        e2e::PrintErrorLine(L"the window has no control " + controlId);
        return kFailed;
    }
    return kDone;
}

int FindCellOfWindow(const Arguments& arguments, CellAddress& cell) {
    const auto row = ParseNumber(arguments[2]);
    const auto column = ParseNumber(arguments[3]);
    if (!row || !column) {
        return kBadArguments;
    }
    // Set before the list is looked up, so the cell may be half filled when the status is not
    // kDone. The numbers are not compared with the list's size here.
    cell.row = static_cast<int>(*row);
    cell.column = static_cast<int>(*column);
    return FindListOfWindow(arguments[0], arguments[1], cell.list);
}

int ReadListOfWindow(const std::wstring& title, const std::wstring& controlId,
                     ListContents& contents) {
    HWND list = nullptr;
    if (const int status = FindListOfWindow(title, controlId, list); status != kDone) {
        return status;
    }
    auto read = ReadListControl(list);
    if (!read) {
        e2e::PrintErrorLine(L"cannot read the list control across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    // Reached only after a full read: on failure the caller's contents stay as they were.
    contents = std::move(*read);
    return kDone;
}

} // namespace driver
