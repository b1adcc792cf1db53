// What tests ask of the system they run on, as that system offers it (posix/, windows/).
#pragma once

#include <string>
#include <utility>

namespace test_system {

// Makes a new folder at the pattern, whose last six characters (XXXXXX) it replaces; false
// with errno set when it cannot.
bool MakeUniqueFolder(std::string& pattern);
void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);
// Whether a file's permissions can keep this process from reading it: not for root, and not
// on Windows, whose permissions a read-only flag does not touch.
bool PermissionsStopReading();
// A relative path written with \ on an #include line as the reader names the file: with / on
// POSIX systems, as it is on Windows.
std::string IncludedSpelling(std::string written);
// Which file the path names, as the system tells files apart whatever path reaches them (a
// device and an inode; on Windows a volume and a file index); {0, 0} when none.
std::pair<unsigned long long, unsigned long long> FileIdentityOf(const std::string& path);
// Whether a name spelled in other letters names the same file, as on Windows.
bool FileNamesIgnoreCase();
// Whether the file system has named pipes (FIFOs): Windows keeps its own apart.
bool HasNamedPipes();
bool MakeNamedPipe(const std::string& path);

} // namespace test_system
