// The port scan reads subkey names into a buffer of kSubkeyNameUnits units, and its walk of a
// section ends at the first name that does not fit, as on the device. The tool can tell.
#pragma once

#include <ostream>

namespace scan {

// For Drivers\Active and the Bluetooth ports: the first subkey whose name is too long for the
// scan, and how many subkeys the scan passes over from it on, one line on notes each.
void NoteSubkeysTheScanDrops(std::ostream& notes);

} // namespace scan
