// A console window shows text in its own wide characters.
#pragma once

#include <memory>
#include <streambuf>

namespace scan {

// A stream buffer that shows UTF-8 on the console of the standard handle (STD_OUTPUT_HANDLE
// or STD_ERROR_HANDLE); null when the handle is no console but a pipe or a file, which get
// the UTF-8 bytes as they are.
std::unique_ptr<std::streambuf> ConsoleOutput(unsigned long standardHandle);

} // namespace scan
