// Loads registry exports (.reg files) into the host's registry, as the device's own registry
// would hold them.
#pragma once

#include <optional>
#include <string>

namespace host {

struct RegFileError {
    std::string file;
    int line; // 1 is the header; 0 when the file could not be read at all
    std::string message;
    std::string ToString() const; // "FILE:LINE: message"
};

// Loads the file into the registry; on any error loads nothing at all and returns the error.
// Reads REGEDIT4 files (8-bit, Windows-1252) and version 5.00 files (UTF-16LE with its byte
// order mark, or UTF-8 with or without one), with CRLF or LF line ends. A file is read twice,
// once to check it and once to load it, a buffer at a time: the memory it takes is the
// registry it builds. Only a regular file can be read; a file that changes between the two
// readings, or fails to read on the second, may leave part of itself loaded.
std::optional<RegFileError> LoadRegFile(const std::string& path);
std::optional<RegFileError> LoadRegText(const std::string& bytes, const std::string& fileName);

} // namespace host
