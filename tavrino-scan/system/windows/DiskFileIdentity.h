// Which file on disk a handle is, as the reader tells the files it opens apart.
#pragma once

#include "system/FileIdentities.h"

#include <optional>
#include <windows.h>

namespace scan {

// The file's volume and its index there; none for a console, a pipe or a device. A handle
// Windows gives without its volume (Wine's standard handles from a Unix descriptor) has
// volume 0.
std::optional<FileIdentity> DiskFileIdentity(HANDLE file);

// Whether the file is one of the files, the same index on an unknown volume included.
bool IsAmong(const FileIdentity& file, const FileIdentities& files);

} // namespace scan
