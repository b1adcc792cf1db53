// The port scan reads subkey names into a buffer of kSubkeyNameUnits units, and its walk of a
// section ends at the first name that does not fit, as on the device. The tool can tell.
#pragma once

#include <windows.h>

#include <ostream>

namespace scan {

// When the walk of the section at path, open as section, ended at index on a name too long
// for the scan: that name, and how many subkeys the scan passes over from it on, in one line.
void NoteSubkeysTheScanDrops(LPCWSTR path, HKEY section, DWORD index, LONG result,
                             std::ostream& notes);

} // namespace scan
