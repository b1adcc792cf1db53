// A file the program writes, by its UTF-8 name.
#pragma once

#include <cstdio>
#include <string>

namespace scan {

// Creates or empties the file for writing bytes as they are; null with errno set.
std::FILE* OpenOutputFile(const std::string& path);

} // namespace scan
