#include "PathSeparators.h"

#include "../DriveLetter.h"

#include <algorithm>

namespace engine {

std::size_t LastPathSeparator(const std::string& path) {
    return path.rfind('/');
}

std::string WithSystemSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A drive letter stays as it is written, for a warning to show.
bool IsRootedPath(const std::string& path) {
    return (!path.empty() && path.front() == '/') || HasDriveLetter(path);
}

} // namespace engine
