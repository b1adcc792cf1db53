/*
 * Answers the tests' questions about the system with POSIX calls, or with constants where the
 * answer is fixed.
 */
#include "support/TestSystem.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace test_system {

bool MakeUniqueFolder(std::string& pattern) {
    // mkdtemp writes the new name over the six X's in the caller's own string, whose length stays
    // the same.
    return ::mkdtemp(pattern.data()) != nullptr;
}

void SetEnvironment(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void UnsetEnvironment(const char* name) {
    ::unsetenv(name);
}

bool PermissionsStopReading() {
    // Root reads files whatever their mode says, so a test of an unreadable file would prove
    // nothing there.
    return ::geteuid() != 0;
}

std::string IncludedSpelling(std::string written) {
    std::replace(written.begin(), written.end(), '\\', '/');
    return written;
}

std::pair<unsigned long long, unsigned long long> FileIdentityOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        return {0, 0};
    }
    // Inode numbers repeat between devices, so the device goes with them.
    return {status.st_dev, status.st_ino};
}

bool FileNamesIgnoreCase() {
    return false;
}

bool HasNamedPipes() {
    return true;
}

bool MakeNamedPipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

} // namespace test_system
