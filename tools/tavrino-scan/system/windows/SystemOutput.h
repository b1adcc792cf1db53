// Standard output and error on Windows: UTF-8 bytes as they are to a pipe or a file, the
// console's own wide characters to a console window.
#pragma once

#include <memory>
#include <streambuf>

namespace scan {

// The stream buffer of the standard handle (STD_OUTPUT_HANDLE or STD_ERROR_HANDLE). A write
// that fails sets errno (ENOSPC for a full disk, EPIPE for a closed pipe, else EIO).
std::unique_ptr<std::streambuf> SystemOutput(unsigned long standardHandle);

} // namespace scan
