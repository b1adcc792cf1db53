// The Done button the shell puts in a dialog's title bar: "ok" over the right end of the
// caption, sending IDOK to the dialog.
#pragma once

#include <windows.h>

namespace shell {

void CreateDoneButton(HWND dialog);

} // namespace shell
