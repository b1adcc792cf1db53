// --boot as the command runs it, and the hint to use it: what goes to standard error.
#pragma once

#include <ostream>

namespace scan {

// Starts the built-in drivers (BootDrivers.h). Quiet but for one line on notes that counts the
// drivers not started or left without a name, unless verbose asks for each. False when a key
// cannot be written, after saying so on err.
bool BootQuietly(bool verbose, std::ostream& notes, std::ostream& err);

// Files with drivers to start but no instance of any look like a device image's registry,
// read without --boot: one line says to add it, of one file or of all the files.
void HintAtBoot(bool driverInstances, bool oneFile, std::ostream& notes);

} // namespace scan
