#include "loading/StandardInput.h"

#include "RemovedOnSignal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace scan {
namespace {

const char kShownName[] = "-";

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
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(to, buffer + written, static_cast<size_t>(got - written));
            if (put < 0 && errno != EINTR) {
                return std::strerror(errno);
            }
            written += put < 0 ? 0 : put;
        }
    }
}

host::RegFileError CannotRead(const std::string& reason) {
    return host::RegFileError{kShownName, 0, "cannot read the file: " + reason};
}

} // namespace

std::optional<host::RegFileError> LoadStandardInput(const host::RegFileOptions& options) {
    const char* temporary = std::getenv("TMPDIR");
    std::string folder =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/tavrino-scan-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        return CannotRead(std::string("no temporary folder for a copy: ") + std::strerror(errno));
    }
    // A signal during the copy or the load takes the folder with it.
    const RemovedOnSignal folderRemoved(folder);
    const std::string copy = folder + "/standard-input.reg";
    const RemovedOnSignal copyRemoved(copy);
    const int file = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    std::string failure = file < 0 ? std::strerror(errno) : CopyInto(file);
    if (file >= 0 && ::close(file) != 0 && failure.empty()) {
        failure = std::strerror(errno);
    }
    std::optional<host::RegFileError> error;
    if (failure.empty()) {
        host::RegFileOptions reading = options;
        reading.shownName = kShownName;
        error = host::LoadRegFile(copy, reading);
    } else {
        error = CannotRead(failure);
    }
    ::unlink(copy.c_str());
    ::rmdir(folder.c_str());
    return error;
}

} // namespace scan
