#include "export/ExportTarget.h"

#include "system/FileReplace.h"

#include <cerrno>
#include <cstring>

namespace scan {

bool ExportTarget::Fail(const std::string& why) {
    if (error_.empty()) {
        error_ = why;
    }
    return false;
}

bool ExportTarget::Commit() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fflush(file) != 0) {
        Fail(std::strerror(errno));
    }
    // On the disk before it takes the target's name, so that a crash leaves one or the other.
    if (error_.empty() && !temporary_.empty()) {
        const std::string unsynced = SyncToDisk(file);
        if (!unsynced.empty()) {
            Fail(unsynced);
        }
    }
    if (std::fclose(file) != 0) {
        Fail(std::strerror(errno));
    }
    if (error_.empty() && !temporary_.empty()) {
        const std::string unreplaced = PutInPlace(temporary_, target_);
        if (!unreplaced.empty()) {
            return Fail(unreplaced);
        }
        temporary_.clear();
        removed_.reset();
    }
    return error_.empty();
}

} // namespace scan
