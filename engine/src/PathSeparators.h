// Paths as the system writes them.
#pragma once

#include <string>

namespace engine {

// The place of the last separator of folders in the path (/; on Windows also \), or npos.
std::size_t LastPathSeparator(const std::string& path);
// An #include line's path with the system's separators: the device build tools write \, which
// POSIX systems know as /; Windows takes it as it stands.
std::string WithSystemSeparators(std::string path);
// Whether the path begins at a root (/; on Windows also \) or with a drive letter (C:), and so
// is not taken from an including file's folder.
bool IsRootedPath(const std::string& path);

} // namespace engine
