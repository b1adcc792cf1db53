#include "WinePath.h"

#include <algorithm>
#include <filesystem>

std::string WindowsPath(const std::string& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}
