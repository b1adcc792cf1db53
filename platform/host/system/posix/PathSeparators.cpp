/*
 * Finds the last '/' of a path; npos when there is none.
 */
#include "PathSeparators.h"

namespace host {

std::size_t LastPathSeparator(const std::string& path) {
    return path.rfind('/');
}

} // namespace host
