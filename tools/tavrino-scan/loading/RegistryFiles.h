// The registry the tool scans: the files of the command line loaded in order into the host's
// registry, which starts empty, and --ignore-active.
#pragma once

#include "options/ScanOptions.h"

#include <ostream>

namespace scan {

// False when a file cannot be loaded, after the reader's message on err; its warnings go
// there too. With --ignore-active, HKEY_LOCAL_MACHINE\Drivers\Active is then taken out.
bool LoadRegistryFiles(const ScanOptions& options, std::ostream& err);

} // namespace scan
