/*
 * Spools standard input to a file, all within the constructor, which puts the reason in error_
 * when a system call fails. A copy that breaks off leaves path_ set, so error_ tells whether the
 * copy is whole.
 */
#include "system/StandardInputCopy.h"

#include "system/RemovedOnSignal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scan {
namespace {

// Empty when every byte reached the file; else why not.
std::string CopyInto(int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got == 0) {
            return "";
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::strerror(errno);
        }
        // A write may take only part: if 4096 of 65536 bytes go, the next starts at buffer + 4096
        // with 61440 left. An interrupted write counts as 0 bytes and is tried again.
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(to, buffer + written, static_cast<size_t>(got - written));
            if (put < 0 && errno != EINTR) {
                return std::strerror(errno);
            }
            written += put < 0 ? 0 : put;
        }
    }
}

} // namespace

StandardInputCopy::StandardInputCopy() {
    struct stat input;
    if (::fstat(STDIN_FILENO, &input) == 0 && !S_ISCHR(input.st_mode)) {
        source_ = FileIdentity{input.st_dev, input.st_ino};
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string folder =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/tavrino-scan-XXXXXX";
    {
        // A signal waits until the folder is held, so that none comes between the two.
        const SignalsDeferred deferred;
        if (!::mkdtemp(folder.data())) {
            error_ = std::string("no temporary folder for a copy: ") + std::strerror(errno);
            return;
        }
        folder_ = folder;
        // A signal during the copy or the load takes the folder with it.
        folderRemoved_ = std::make_unique<RemovedOnSignal>(folder_);
    }
    path_ = folder + "/standard-input.reg";
    // Held before the file exists, so no signal falls between the two; unlinking a path that is
    // not there yet does no harm.
    pathRemoved_ = std::make_unique<RemovedOnSignal>(path_);
    const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    error_ = file < 0 ? std::strerror(errno) : CopyInto(file);
    // Closing can report a write that failed late; an earlier error is kept.
    if (file >= 0 && ::close(file) != 0 && error_.empty()) {
        error_ = std::strerror(errno);
    }
}

// The file goes first, since rmdir takes only an empty folder.
StandardInputCopy::~StandardInputCopy() {
    if (!folder_.empty()) {
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
}

} // namespace scan
