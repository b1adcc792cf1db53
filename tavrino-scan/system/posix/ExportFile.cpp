#include "system/ExportFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scan {
namespace {

// The file a symbolic link leads to is the one replaced, not the link.
std::string Followed(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    const std::string followed = real ? real : path;
    std::free(real);
    return followed;
}

// What a file the tool creates gets: the mode of the one it replaces, or what the umask leaves.
mode_t ModeFor(bool exists, const struct stat& status) {
    if (exists) {
        return status.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ExportFile OpenExportFile(const std::string& path, const FileIdentities& read) {
    // Past the file size limit a write fails and says so, instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    ExportFile opened;
    struct stat status;
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (exists && read.count({status.st_dev, status.st_ino}) != 0) {
        opened.error = "it is a file the load reads";
        return opened;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        opened.file = std::fopen(path.c_str(), "wb");
        opened.error = opened.file ? "" : std::strerror(errno);
        return opened;
    }
    opened.target = Followed(path);
    std::string temporary = opened.target + ".tavrino-scan-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        opened.error = std::strerror(errno);
        return opened;
    }
    opened.temporary = temporary;
    opened.file =
        ::fchmod(descriptor, ModeFor(exists, status)) == 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (!opened.file) {
        opened.error = std::strerror(errno);
        ::close(descriptor);
    }
    return opened;
}

void RemoveExportFile(const std::string& path) {
    ::unlink(path.c_str());
}

std::string SyncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 ? "" : std::strerror(errno);
}

std::string PutInPlace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : std::strerror(errno);
}

} // namespace scan
