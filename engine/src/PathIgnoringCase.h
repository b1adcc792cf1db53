// Paths that device build trees write for a file system that ignores letter case.
#pragma once

#include <string>

namespace engine {

// The path itself when it names something; else the path whose every part names an existing
// entry when letters are compared without regard to case, the first such one found; else the
// path itself.
std::string PathIgnoringCase(const std::string& path);

} // namespace engine
