// A registry file given as "-": standard input, which may be a pipe.
#pragma once

#include "engine/RegFile.h"

#include <optional>

namespace scan {

// Loads standard input as the file "-", its relative includes taken from the current folder.
// The reader reads a file twice, so standard input is first copied, a buffer at a time, to a
// file in a private temporary folder, which goes again after the load.
std::optional<engine::RegFileError> LoadStandardInput(const engine::RegFileOptions& options);

} // namespace scan
