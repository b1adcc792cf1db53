// Files told apart as the system tells them: a file's device and inode numbers, or on
// Windows its volume and its index there.
#pragma once

#include <set>
#include <utility>

namespace scan {

using FileIdentities = std::set<std::pair<unsigned long long, unsigned long long>>;

} // namespace scan
