// tavrino-scan as a program: its command, and the last word when memory or the output fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace scan {

// The command line without the program's name. Output that did not reach out is a failure
// (1), told on err, as is a want of memory.
int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace scan
