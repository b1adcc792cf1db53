/*
 * Takes both slash and backslash as separators, so a path keeps its spelling and may mix the two.
 */
#include "PathSeparators.h"

#include "../DriveLetter.h"

namespace engine {

std::size_t LastPathSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

std::string WithSystemSeparators(std::string path) {
    return path;
}

bool IsRootedPath(const std::string& path) {
    return (!path.empty() && (path.front() == '/' || path.front() == '\\')) || HasDriveLetter(path);
}

} // namespace engine
