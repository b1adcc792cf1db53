// The `#include "PATH"` lines of a file without a header: the file each names, read in place.
#pragma once

#include "RegFileParser.h"

#include <string_view>

namespace engine::regfile {

// Whether the line, without blanks around it, is an #include line.
bool IsIncludeLine(std::u16string_view line);

// Reads the file the line names into reading, or warns that it cannot be opened. Throws
// ParseError for a malformed line, an include cycle or includes nested too deep, and for a
// fault of the file it reads, naming that file.
void IncludeFile(RegFileLines& lines, std::u16string_view line, Reading& reading);

} // namespace engine::regfile
