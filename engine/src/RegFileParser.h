// A .reg file's lines as the registry changes they ask for, in their order.
#pragma once

#include "RegFileBytes.h"
#include "RegFileDefines.h"
#include "RegFileLines.h"

#include "engine/RegFile.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::regfile {

// What a file asks of the registry. The first run over a file checks it and changes nothing;
// only a file without faults is run over again to make its changes.
class Changes {
public:
    virtual ~Changes() = default;
    // The key, made when missing with its parents; the values that follow go into it.
    virtual void SetKey(HKEY root, std::u16string_view path) = 0;
    virtual void DeleteKey(HKEY root, std::u16string_view path) = 0;
    virtual void SetValue(std::u16string_view name, DWORD type, const std::vector<BYTE>& data) = 0;
    virtual void DeleteValue(std::u16string_view name) = 0;
};

// The key the values that follow belong to.
struct Section {
    HKEY root = NULL;
    bool deleted = false;
};

// A file being read, by the path it was reached by.
struct OpenFile {
    std::string path;
    std::optional<FileIdentity> identity; // none for text from memory
};

// What a file and the files it includes share while they are read.
struct Reading {
    Reading(Changes& changes, const RegFileOptions& options, const IncludeFiles& includeFiles,
            bool reportWarnings)
        : changes(changes), options(options), includeFiles(includeFiles), defines(options.defines),
          reportWarnings(reportWarnings) {}

    Changes& changes;
    const RegFileOptions& options;
    const IncludeFiles& includeFiles;
    const Defines defines;
    // Only the run that checks the files tells of what it passed over.
    const bool reportWarnings;
    // The file being read last, each included by the one before it.
    std::vector<OpenFile> files;
    // An included file is read in place: the key carries into it and out of it.
    std::optional<Section> section;
    // What the includes of this load have read so far, all files together.
    std::size_t includesRead = 0;
    unsigned long long includedBytes = 0;
};

// Reads every line after the header, if any, of the file last in reading.files; throws
// ParseError at the first fault.
void ParseRegFile(RegFileLines& lines, Reading& reading);

// What follows `=` on a value line.
struct ValueData {
    bool remove = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Reads the data that starts on the current line into value, whose memory is used again; a hex
// list continued over further lines reads them too. Throws ParseError.
void ParseValueData(RegFileLines& lines, std::u16string_view data, ValueData& value);

// "FILE:LINE: warning: text" for the file being read, "FILE: warning: text" for line 0, told
// once: by the run that checks.
void Warn(const Reading& reading, int line, const std::string& text);

[[noreturn]] void Fail(const RegFileLines& lines, const std::string& message);

// `\\` and `\"` are escapes; any other backslash stands for itself, as exports hold it.
std::u16string Unescape(std::u16string_view text);
void AppendUnescaped(std::u16string_view text, std::u16string& out);

std::u16string_view Trim(std::u16string_view text);

// Whether text starts with prefix, given in lower case, letter case aside.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);

} // namespace engine::regfile
