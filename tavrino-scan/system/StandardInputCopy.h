// Standard input kept in a file while the program reads it: the reader reads a file twice,
// and standard input may be a pipe.
#pragma once

#include "system/FileIdentities.h"
#include "system/RemovedOnSignal.h"

#include <memory>
#include <optional>
#include <string>

namespace scan {

// Copies standard input, a buffer at a time, into a new file of a private temporary folder
// (TMPDIR or /tmp; on Windows the user's temporary folder). The file goes with the object,
// whether the load after it succeeds or not, and when a signal (on Windows Ctrl+C or the
// console's close) ends the tool first.
class StandardInputCopy {
public:
    StandardInputCopy();
    ~StandardInputCopy();
    StandardInputCopy(const StandardInputCopy&) = delete;
    StandardInputCopy& operator=(const StandardInputCopy&) = delete;

    // The copy's path in UTF-8; empty when there is none.
    const std::string& path() const { return path_; }
    // Why there is no whole copy; empty when there is one.
    const std::string& error() const { return error_; }
    // The file behind standard input (one redirected from, or the pipe), which the run then
    // reads; none for a console.
    const std::optional<FileIdentity>& source() const { return source_; }

private:
    std::string folder_;
    std::string path_;
    std::string error_;
    std::optional<FileIdentity> source_;
    std::unique_ptr<RemovedOnSignal> folderRemoved_;
    std::unique_ptr<RemovedOnSignal> pathRemoved_;
};

} // namespace scan
