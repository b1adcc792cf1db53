// tavrino-scan as a program: its command, and the last word when memory runs out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace scan {

// The command line without the program's name; out is standard output, err standard error.
int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace scan
