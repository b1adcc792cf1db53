// Files as a program under Wine names them.
#pragma once

#include <string>

// Wine's own path of a file: its Z: drive is the root of the file system.
std::string WindowsPath(const std::string& path);
