// A path that begins with a drive letter, as Windows writes them (C:), on either system.
#pragma once

#include <cctype>
#include <string>

namespace engine {

inline bool HasDriveLetter(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

} // namespace engine
