// What --help and --version print; the man page is made from the two (help2man), so that
// they cannot say different things.
#pragma once

namespace scan {

extern const char kHelpText[];
// "tavrino-scan VERSION" and a line about what it is.
extern const char kVersionText[];

} // namespace scan
