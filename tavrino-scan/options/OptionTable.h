// Every option of the command line, once: the parser reads arguments by this table, and
// --help and the manual's test list its spellings from it.
#pragma once

#include "options/ScanOptions.h"

#include <array>
#include <ostream>
#include <string>

namespace scan {

struct Option {
    const char* name;      // "--format"
    const char* shortName; // "-v", or null
    const char* value;     // what follows '=' in the help ("FORMAT"); null for a flag
    const char* needs;     // what the usage error says a value must be
    const char* help;      // for --help: one or two lines, '\n' between, ` for the shell's quote
    // A flag's field, or for an option with a value what sets it: false after telling err why.
    bool ScanOptions::*flag;
    bool (*set)(const std::string& value, ScanOptions& options, std::ostream& err);
};

extern const std::array<Option, 14> kOptions;

} // namespace scan
