// The system's part of the export (ExportTarget.h): the file it writes, beside the file named
// or in its place, and how that file takes the place of the one named.
#pragma once

#include "system/FileIdentities.h"

#include <cstdio>
#include <string>

namespace scan {

struct ExportFile {
    std::FILE* file = nullptr;
    std::string target;    // the file replaced: the path, or the file a link at it leads to
    std::string temporary; // the file written beside it; empty when written in place
    std::string error;     // why there is no file
};

// A new file beside the target, or the target itself when it is no regular file (a device,
// a pipe). No file, with error set, when the target is one of the files read or cannot be
// written.
ExportFile OpenExportFile(const std::string& path, const FileIdentities& read);
// Removes a file the export made and did not put in place.
void RemoveExportFile(const std::string& path);
// The file beside the target goes when the tool ends, however it ends, until this: on Windows
// it is made to be deleted on its close (POSIX's signal handlers remove it). Empty, or why
// the file cannot be kept.
std::string KeepWhenClosed(std::FILE* file);
// Empty when what was written to the file is on the disk; else why not.
std::string SyncToDisk(std::FILE* file);
// Puts the file at from in the place of the file at to, which it replaces; empty, or why not.
std::string PutInPlace(const std::string& from, const std::string& to);

} // namespace scan
