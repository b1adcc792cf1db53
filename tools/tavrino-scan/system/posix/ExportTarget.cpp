#include "export/ExportTarget.h"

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

ExportTarget::~ExportTarget() {
    if (file_) {
        std::fclose(file_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
    std::signal(SIGXFSZ, fileSizeHandler_);
}

bool ExportTarget::Fail(const std::string& why) {
    if (error_.empty()) {
        error_ = why;
    }
    return false;
}

std::FILE* ExportTarget::Open(const FileIdentities& read) {
    // Past the file size limit a write fails and says so, instead of ending the tool.
    fileSizeHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct stat status;
    const bool exists = ::stat(path_.c_str(), &status) == 0;
    if (exists && read.count({status.st_dev, status.st_ino}) != 0) {
        Fail("it is a file the load reads");
        return nullptr;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) {
            Fail(std::strerror(errno));
        }
        return file_;
    }
    target_ = Followed(path_);
    std::string temporary = target_ + ".tavrino-scan-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        Fail(std::strerror(errno));
        return nullptr;
    }
    temporary_ = temporary;
    removed_ = std::make_unique<RemovedOnSignal>(temporary_);
    file_ =
        ::fchmod(descriptor, ModeFor(exists, status)) == 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (!file_) {
        Fail(std::strerror(errno));
        ::close(descriptor);
    }
    return file_;
}

bool ExportTarget::Commit() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fflush(file) != 0) {
        Fail(std::strerror(errno));
    }
    // On the disk before it takes the target's name, so that a crash leaves one or the other.
    if (error_.empty() && !temporary_.empty() && ::fsync(::fileno(file)) != 0) {
        Fail(std::strerror(errno));
    }
    if (std::fclose(file) != 0) {
        Fail(std::strerror(errno));
    }
    if (error_.empty() && !temporary_.empty()) {
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            return Fail(std::strerror(errno));
        }
        temporary_.clear();
        removed_.reset();
    }
    return error_.empty();
}

} // namespace scan
