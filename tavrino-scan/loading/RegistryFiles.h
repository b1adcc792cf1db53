// The registry the tool scans: the files of the command line loaded in order into the host's
// registry, which starts empty, and --ignore-active.
#pragma once

#include "options/ScanOptions.h"
#include "system/FileIdentities.h"

#include <ostream>
#include <set>
#include <utility>

namespace scan {

// False when a file cannot be loaded, after the reader's message on err; its warnings go
// there too. With --ignore-active, HKEY_LOCAL_MACHINE\Drivers\Active is then taken out.
// Every file read, those given and those they include, goes into read.
bool LoadRegistryFiles(const ScanOptions& options, std::ostream& err, FileIdentities& read);

} // namespace scan
