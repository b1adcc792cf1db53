// Loads registry exports (.reg files) into the engine's registry, as the device's own registry
// would hold them.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct RegFileError {
    std::string file; // for a fault in an included file, that file
    int line;         // 1 is the first; 0 for a fault of the whole file
    std::string message;
    std::string ToString() const; // "FILE:LINE: message", or "FILE: message" for line 0
};

struct RegFileOptions {
    // NAME, VALUE pairs (UTF-8) for IF lines and $(NAME) in include paths; a later one of a
    // name wins. A name defined without a value has the empty one.
    std::vector<std::pair<std::string, std::string>> defines;
    // Each warning as one line, "FILE:LINE: warning: ..."; without it, none are told.
    std::function<void(const std::string&)> warn;
    // Off, an #include line is only a warning: for text that must not reach for the disk.
    bool followIncludes = true;
    // The name LoadRegFile tells the file by, and takes its relative includes from, when it is
    // not the path: "-" for a copy of standard input. Empty: the path.
    std::string shownName;
    // Told of each file on the disk the load reads, the one given and those it includes, by
    // the device and inode numbers of the file, whatever path reached it: so that a tool does
    // not write onto a file it reads.
    std::function<void(unsigned long long device, unsigned long long inode)> opened;
    // A file loaded that holds not a byte is an error, not a file that loads nothing: for
    // exports, which a copy that failed leaves so. Its includes may still be empty.
    bool emptyIsError = false;
    // Told of each key that a key line sets (not one it deletes), once for each line, with its
    // root and its path below it: what the files hold beside what the registry ends with.
    std::function<void(HKEY root, std::u16string_view path)> keySet;
};

// Loads the file into the registry; on any error loads nothing at all and returns the error.
// Reads REGEDIT4 files (8-bit, Windows-1252) and version 5.00 files (UTF-16LE with its byte
// order mark, or UTF-8 with or without one), with CRLF or LF line ends. Every file may hold
// multi_sz:"a","b" (REG_MULTI_SZ) and mui_sz:"..." (REG_SZ, the text as it stands) values.
//
// A file without a header is one of the device build tools' files: UTF-16LE or UTF-8 after
// its byte order mark, else 8-bit Windows-1252 as those tools write it; its hex data is the
// bytes it lists. Only such a file may hold
//   IF NAME [= VALUE] [!] ... [ELSE] ... ENDIF   blocks, nested and closed in the same file,
//       decided by the defines: NAME holds when defined, NAME = VALUE when defined with that
//       value; names and values compare without regard to letter case, as on the device's
//       build system; `!` turns it round. Words after ELSE or ENDIF are passed over.
//   #include "PATH"   read in place, the key before it carrying into it and out of it, by
//       its own header or none; $(NAME) in PATH comes from the defines, then from the
//       environment; backslashes are folder separators; a relative PATH is taken from the
//       including file's folder. One that cannot be opened is a warning and is passed over;
//       includes nest at most kMostIncludeDepth deep, a file may not include itself, and the
//       includes of one load read at most kMostIncludesRead files and kMostIncludedBytes.
//   `;` comments after a value or a key, and blanks after `dword:`.
// An error in an included file is told with that file and its line, and nothing loads.
//
// A file is read a buffer at a time: the memory it takes is the registry it builds. Into a
// registry that holds nothing it is read once, and any error empties the registry again; into
// one that holds keys it is read twice, once to check it and once to load it, and a file that
// changes between the two readings, fails to read on the second, or runs out of memory (an
// error of the whole file, line 0) may leave part of itself loaded. Only a regular file can be
// read. Text from memory takes include paths from the folder of its file name.
std::optional<RegFileError> LoadRegFile(const std::string& path,
                                        const RegFileOptions& options = RegFileOptions());
std::optional<RegFileError> LoadRegText(const std::string& bytes, const std::string& fileName,
                                        const RegFileOptions& options = RegFileOptions());
// Loads the text of the first of the files, NAME and text, as LoadRegText does; its includes
// find their files among these by the path they name (letter case aside), and nowhere else.
std::optional<RegFileError>
LoadRegTexts(const std::vector<std::pair<std::string, std::string>>& files,
             const RegFileOptions& options = RegFileOptions());

// A line whose content, without its line end, holds more than this many UTF-16 units is
// refused, in every encoding: a line an export writes in UTF-16 from an 8-bit one fits too.
const std::size_t kMostLineUnits = 4 * 1024 * 1024;
// Files included inside each other below the file loaded.
const int kMostIncludeDepth = 32;
// What the includes of one load may read in all, counting a file each time it is read.
const std::size_t kMostIncludesRead = 10000;
const unsigned long long kMostIncludedBytes = 256ull << 20;

} // namespace engine
