// Where a path's folders end, as the system writes paths.
#pragma once

#include <string>

namespace host {

// The place of the last separator of folders in the path (/; on Windows also \), or npos.
std::size_t LastPathSeparator(const std::string& path);

} // namespace host
