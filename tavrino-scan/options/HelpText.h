// What --help and --version print. The help lists the options from their table
// (OptionTable.h); the rules, formats and examples are in the manual, tavrino-scan(1).
#pragma once

#include <string>

namespace scan {

// Within 80 columns.
std::string HelpText();
// "tavrino-scan VERSION" and a line about what it is.
extern const char kVersionText[];

} // namespace scan
