// Files told apart as the system tells them: a file's device and inode numbers, or on
// Windows its volume and its index there.
#pragma once

#include <set>
#include <utility>

namespace scan {

using FileIdentity = std::pair<unsigned long long, unsigned long long>;
using FileIdentities = std::set<FileIdentity>;

} // namespace scan
