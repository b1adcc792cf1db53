/*
 * Reads a regular file through one descriptor, held from constructor to destructor, and throws
 * ReadFailure with a reason when a call fails or the path is something else.
 */
#include "RegFileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::regfile {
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

// Opened without waiting, so that a pipe with no writer is refused at once.
FileBytes::FileBytes(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    if (fd_ < 0) {
        throw ReadFailure{Reason(errno)};
    }
    struct stat status;
    // Asks the open descriptor, not the path, so the answer is about the file that will be read.
    // errno is kept before close can change it.
    const int error = ::fstat(fd_, &status) == 0 ? 0 : errno;
    // The error is tested first, as status is filled only on success. A constructor that throws
    // runs no destructor, hence the close here.
    if (error || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        // A directory can be opened for reading, so it is refused here with the system's own words
        // for EISDIR.
        if (error || S_ISDIR(status.st_mode)) {
            throw ReadFailure{Reason(error ? error : EISDIR)};
        }
        throw ReadFailure{"it is " + KindOf(status.st_mode) + ", not a regular file"};
    }
    identity_ = FileIdentity{static_cast<unsigned long long>(status.st_dev),
                             static_cast<unsigned long long>(status.st_ino)};
    // The size at opening; the file may change later.
    size_ = static_cast<unsigned long long>(status.st_size);
}

FileBytes::~FileBytes() {
    ::close(fd_);
}

std::size_t FileBytes::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(fd_, buffer, size);
        if (count >= 0) {
            // May be less than asked for; 0 means the end of the file.
            return static_cast<std::size_t>(count);
        }
        // A read interrupted by a signal is tried again.
        if (errno != EINTR) {
            throw ReadFailure{Reason(errno)};
        }
    }
}

void FileBytes::Rewind() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        throw ReadFailure{Reason(errno)};
    }
}

} // namespace engine::regfile
