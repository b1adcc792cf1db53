// The list control that a command names by the window's title and the control's id.
#pragma once

#include "Commands.h"
#include "ListReader.h"
#include "WholeCell.h"

#include <string>

namespace driver {

// kDone with list set, or the command's exit code (reason on standard error).
int FindListOfWindow(const std::wstring& title, const std::wstring& controlId, HWND& list);

// The cell that arguments TITLE CONTROL_ID ROW COLUMN name: kDone with cell set, or the
// command's exit code.
int FindCellOfWindow(const Arguments& arguments, CellAddress& cell);

// kDone with the contents filled, or the command's exit code (reason on standard error).
int ReadListOfWindow(const std::wstring& title, const std::wstring& controlId,
                     ListContents& contents);

} // namespace driver
