// Loads registry exports (.reg files) into the registry stand-in, as the device's own registry
// would hold them.
#pragma once

#include <optional>
#include <string>

namespace fake {

struct RegFileError {
    std::string file;
    int line; // 1 is the header; 0 when the file could not be read at all
    std::string message;
    std::string ToString() const; // "FILE:LINE: message"
};

// Loads the file into the registry; on any error loads nothing at all and returns the error.
// Reads REGEDIT4 files (8-bit, Windows-1252) and version 5.00 files (UTF-16LE with its byte
// order mark, or UTF-8 with or without one).
std::optional<RegFileError> LoadRegFile(const std::string& path);
std::optional<RegFileError> LoadRegText(const std::string& bytes, const std::string& fileName);

} // namespace fake
