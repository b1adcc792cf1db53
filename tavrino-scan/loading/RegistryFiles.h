// The registry the tool scans: the files of the command line loaded in order into the host's
// registry, which starts empty, and --ignore-active.
#pragma once

#include "options/ScanOptions.h"
#include "system/FileIdentities.h"

#include <ostream>
#include <string>
#include <vector>

namespace scan {

// What the load saw of the files, beside the registry they built.
struct LoadedFiles {
    // Those that set a key below Drivers\Active, a running device's driver instances.
    std::vector<std::string> withDriverInstances;
};

// False when a file cannot be loaded, after the reader's message on err; its warnings go to
// notes. A file of zero bytes is an error. With --ignore-active, HKEY_LOCAL_MACHINE\Drivers\Active
// is then taken out. Every file read, those given and those they include, goes into read.
bool LoadRegistryFiles(const std::vector<std::string>& files, const ScanOptions& options,
                       std::ostream& notes, std::ostream& err, FileIdentities& read,
                       LoadedFiles& loaded);

// Files of the running drivers of two devices or more merge into a device that is none of
// them: one note says so, and that --each scans them apart.
void NoteMergedDevices(const LoadedFiles& loaded, std::ostream& notes);

} // namespace scan
