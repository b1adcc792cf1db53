/*
 * Supplies bytes from a text in memory or from an open descriptor, and opens included files from
 * either place. Both Open functions return the found name, an identity, the size and a source
 * still at its first byte. Failures leave as ReadFailure carrying a reason in words.
 */
#include "RegFileBytes.h"

#include "PathIgnoringCase.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace host::regfile {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "not a file";
}

} // namespace

std::size_t TextBytes::Read(char* buffer, std::size_t size) {
    // copy stops at what is left: 10 bytes read through a buffer of 4 give 4, 4, 2 and then 0, the
    // end mark.
    const std::size_t count = rest_.copy(buffer, size);
    rest_.remove_prefix(count);
    return count;
}

// Opened without waiting, so that a pipe with no writer is refused at once.
FileBytes::FileBytes(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    if (fd_ < 0) {
        throw ReadFailure{Reason(errno)};
    }
    struct stat status;
    // errno is kept here because the close below may change it.
    const int error = ::fstat(fd_, &status) == 0 ? 0 : errno;
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    if (error || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        // Opening a folder for reading succeeds, so its error is supplied here to get the system's
        // own wording.
        if (error || S_ISDIR(status.st_mode)) {
            throw ReadFailure{Reason(error ? error : EISDIR)};
        }
        throw ReadFailure{"it is " + KindOf(status.st_mode) + ", not a regular file"};
    }
    identity_ = FileIdentity{static_cast<unsigned long long>(status.st_dev),
                             static_cast<unsigned long long>(status.st_ino)};
    size_ = static_cast<unsigned long long>(status.st_size);
}

FileBytes::~FileBytes() {
    ::close(fd_);
}

std::size_t FileBytes::Read(char* buffer, std::size_t size) {
    // A read broken off by a signal is tried again; a short count is passed on as it is.
    for (;;) {
        const ssize_t count = ::read(fd_, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throw ReadFailure{Reason(errno)};
        }
    }
}

IncludedFile DiskFiles::Open(const std::string& path) const {
    // When nothing matches, the path comes back unchanged and the FileBytes constructor throws the
    // reason.
    const std::string found = PathIgnoringCase(path);
    auto file = std::make_unique<FileBytes>(found);
    const FileIdentity identity = file->Identity();
    const unsigned long long size = file->Size();
    return IncludedFile{found, identity, size, std::move(file)};
}

namespace {

bool SamePathIgnoringCase(const std::string& one, const std::string& other) {
    if (one.size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(one[i])) !=
            std::tolower(static_cast<unsigned char>(other[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// A path's "." and ".." parts are taken as the file system would take them; a name spelled
// as given wins over one that differs in letter case.
IncludedFile MemoryFiles::Open(const std::string& written) const {
    // "a/../b.reg" becomes "b.reg". The names in files_ are compared as they stand.
    const std::string path = std::filesystem::path(written).lexically_normal().generic_string();
    std::size_t found = files_.size();
    for (std::size_t at = 0; at < files_.size(); ++at) {
        if (files_[at].first == path) {
            found = at;
            break;
        }
        // The first match in other letter case is kept while the search goes on: for "a.reg" among
        // "A.reg" and "a.reg", 0 is noted, then the exact 1 replaces it.
        found = found == files_.size() && SamePathIgnoringCase(files_[at].first, path) ? at : found;
    }
    if (found == files_.size()) {
        throw ReadFailure{Reason(ENOENT)};
    }
    const std::string& text = files_[found].second;
    // The source only views the text, so the vector behind files_ must outlive it.
    return IncludedFile{files_[found].first, FileIdentity{0, found}, text.size(),
                        std::make_unique<TextBytes>(text)};
}

// Works on the descriptor already open, so the second pass reads the same file even if the path
// now names another.
void FileBytes::Rewind() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        throw ReadFailure{Reason(errno)};
    }
}

} // namespace host::regfile
