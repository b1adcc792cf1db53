#include "PathIgnoringCase.h"

namespace engine {

// Windows' own file system ignores letter case.
std::string PathIgnoringCase(const std::string& path) {
    return path;
}

} // namespace engine
