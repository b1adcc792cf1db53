// The order in which the program's table shows its rows: the platform's text order, which
// ignores letter case, passes over hyphens and apostrophes at first, and puts punctuation
// before digits and digits before letters, so that COM1: comes before COM10: and COM10:
// before COM2:.
#pragma once

#include <windows.h>

namespace scan {

bool ComesBeforeInTable(LPCWSTR left, LPCWSTR right);

} // namespace scan
