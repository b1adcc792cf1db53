// The file arguments as the system's command line gives them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace scan {

// The files to load. A shell on Linux has expanded wildcards already; a Windows shell passes
// them on, so there each * or ? in a file's name is expanded here, each pattern's files in
// the order of their names, ignoring letter case, as Windows' console tools list them.
// Nothing, with the pattern named on err, when a pattern matches no file.
std::optional<std::vector<std::string>> ExpandFileArguments(const std::vector<std::string>& files,
                                                            std::ostream& err);

} // namespace scan
