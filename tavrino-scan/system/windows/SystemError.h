// Windows' own words for an error code.
#pragma once

#include <string>

namespace scan {

// UTF-8, without the line end Windows puts after it; for an error that other systems know too,
// their words ("No such file or directory").
std::string SystemErrorText(unsigned long code);

} // namespace scan
