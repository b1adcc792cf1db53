// Where --export writes: a temporary file beside the file named, renamed onto it only once it
// is whole, so that a full disk, the size limit or a signal leaves that file as it was. The
// system's part is system/ExportFile.h.
#pragma once

#include "system/ExportFile.h"
#include "system/RemovedOnSignal.h"

#include <cstdio>
#include <memory>
#include <string>

namespace scan {

class ExportTarget {
public:
    explicit ExportTarget(const std::string& path) : path_(path) {}
    // Removes the temporary file unless it became the target.
    ~ExportTarget();
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;

    // The stream to write the export to: a new file beside the target, or the target itself
    // when it is no regular file (a device, a pipe). Null, with error() set, when the target
    // is one of the files read, or cannot be written.
    std::FILE* Open(const FileIdentities& read);
    // Closes the stream, whose writes all succeeded, and puts the file in the target's place;
    // false with error() set.
    bool Commit();
    const std::string& error() const { return error_; }

private:
    bool Fail(const std::string& why);

    std::string path_;
    ExportFile opened_;
    std::unique_ptr<RemovedOnSignal> removed_;
    std::string error_;
};

} // namespace scan
