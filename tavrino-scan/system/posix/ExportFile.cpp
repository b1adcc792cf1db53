#include "system/ExportFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scan {
namespace {

// As many links as Linux follows in one path.
const int kMostLinks = 40;

// The folder part of a path, with its slash; empty for a name alone.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links leads to, also one that does not exist yet: the file is
// written there, and the links stay links. Empty, with error set, for a loop.
std::string Followed(const std::string& path, std::string& error) {
    std::string followed = path;
    for (int links = 0;; ++links) {
        struct stat status;
        if (::lstat(followed.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return followed;
        }
        char target[PATH_MAX];
        const ssize_t size = ::readlink(followed.c_str(), target, sizeof target);
        if (links == kMostLinks || size < 0 || static_cast<std::size_t>(size) == sizeof target) {
            error = std::strerror(links == kMostLinks ? ELOOP : size < 0 ? errno : ENAMETOOLONG);
            return "";
        }
        const std::string next(target, static_cast<std::size_t>(size));
        followed = next[0] == '/' ? next : FolderOf(followed) + next;
    }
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

// Why the export may not replace the file; empty when it may.
std::string Refusal(const struct stat& status, const FileIdentities& read) {
    if (read.count({status.st_dev, status.st_ino}) != 0) {
        return "it is a file the load reads";
    }
    // A device that takes anything, such as /dev/null, may take both; a terminal may not.
    struct stat output;
    if (::fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == status.st_dev &&
        output.st_ino == status.st_ino && (!S_ISCHR(status.st_mode) || ::isatty(STDOUT_FILENO))) {
        return "it is standard output, which takes the ports (--export=- writes the export there)";
    }
    // A new file in its place would leave its other names with the old data.
    if (S_ISREG(status.st_mode) && status.st_nlink > 1) {
        return "it has other hard links, which would keep the old data";
    }
    return "";
}

// The new file gets the owner, group and mode of the one it replaces; empty, or why not.
std::string TakeOver(int descriptor, bool exists, const struct stat& status) {
    if (exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) &&
        ::fchown(descriptor, status.st_uid, status.st_gid) != 0) {
        return std::string("cannot give the new file its owner: ") + std::strerror(errno);
    }
    return ::fchmod(descriptor, ModeFor(exists, status)) == 0 ? "" : std::strerror(errno);
}

} // namespace

ExportFile OpenExportFile(const std::string& path, const FileIdentities& read) {
    ExportFile opened;
    struct stat status;
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        opened.error = std::strerror(errno);
        return opened;
    }
    opened.error = exists ? Refusal(status, read) : "";
    if (!opened.error.empty()) {
        return opened;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        opened.file = std::fopen(path.c_str(), "wb");
        opened.error = opened.file ? "" : std::strerror(errno);
        return opened;
    }
    opened.target = Followed(path, opened.error);
    if (opened.target.empty()) {
        return opened;
    }
    // A name of its own length, so that any name the folder takes can be written.
    std::string temporary = FolderOf(opened.target) + ".tavrino-scan-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        opened.error = std::strerror(errno);
        return opened;
    }
    opened.temporary = temporary;
    opened.error = TakeOver(descriptor, exists, status);
    opened.file = opened.error.empty() ? ::fdopen(descriptor, "wb") : nullptr;
    if (!opened.file) {
        opened.error = opened.error.empty() ? std::strerror(errno) : opened.error;
        ::close(descriptor);
    }
    return opened;
}

void RemoveExportFile(const std::string& path) {
    ::unlink(path.c_str());
}

std::string KeepWhenClosed(std::FILE*) {
    return "";
}

std::string SyncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 ? "" : std::strerror(errno);
}

std::string PutInPlace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : std::strerror(errno);
}

} // namespace scan
