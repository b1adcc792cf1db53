/*
 * Takes an export from an open stream to a finished file. The caller opens, writes and then
 * commits once; leaving out the commit abandons the export, and the destructor cleans up. An empty
 * temporary name means that the stream writes to the target itself.
 */
#include "export/ExportTarget.h"

#include <cerrno>
#include <cstring>

namespace scan {

ExportTarget::~ExportTarget() {
    if (opened_.file) {
        std::fclose(opened_.file);
    }
    if (!opened_.temporary.empty()) {
        RemoveExportFile(opened_.temporary);
    }
}

std::FILE* ExportTarget::Open(const FileIdentities& read) {
    {
        // The scope covers both the creation of the temporary file and its registration for
        // removal, so that no signal falls between them.
        const SignalsDeferred deferred;
        opened_ = OpenExportFile(path_, read);
        if (!opened_.temporary.empty()) {
            removed_ = std::make_unique<RemovedOnSignal>(opened_.temporary);
        }
    }
    if (!opened_.file) {
        Fail(opened_.error);
    }
    return opened_.file;
}

bool ExportTarget::Fail(const std::string& why) {
    // The first reason stays, so a failing close cannot hide the failed flush before it.
    if (error_.empty()) {
        error_ = why;
    }
    return false;
}

bool ExportTarget::Commit() {
    std::FILE* file = opened_.file;
    // Cleared before the close below, or the destructor would close the stream again.
    opened_.file = nullptr;
    if (std::fflush(file) != 0) {
        Fail(std::strerror(errno));
    }
    // On the disk before it takes the target's name, so that a crash leaves one or the other.
    if (error_.empty() && !opened_.temporary.empty()) {
        const std::string unsynced = SyncToDisk(file);
        const std::string unkept = unsynced.empty() ? KeepWhenClosed(file) : "";
        if (!unsynced.empty() || !unkept.empty()) {
            Fail(unsynced.empty() ? unkept : unsynced);
        }
    }
    if (std::fclose(file) != 0) {
        Fail(std::strerror(errno));
    }
    if (error_.empty() && !opened_.temporary.empty()) {
        const std::string unreplaced = PutInPlace(opened_.temporary, opened_.target);
        if (!unreplaced.empty()) {
            return Fail(unreplaced);
        }
        // With the name cleared the destructor removes nothing. After a failed replacement the
        // name stays, and the temporary file is removed.
        opened_.temporary.clear();
        removed_.reset();
    }
    return error_.empty();
}

} // namespace scan
