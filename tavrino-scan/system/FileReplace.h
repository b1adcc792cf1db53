// A file written beside another and put in its place once it is whole.
#pragma once

#include <cstdio>
#include <string>

namespace scan {

// Empty when what was written to the file is on the disk; else why not.
std::string SyncToDisk(std::FILE* file);
// Puts the file at from in the place of the file at to, which it replaces; empty, or why not.
std::string PutInPlace(const std::string& from, const std::string& to);

} // namespace scan
