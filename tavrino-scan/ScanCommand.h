// tavrino-scan: which serial ports a device shows, from registry exports of it.
#pragma once

#include "text/TextEscapes.h"

#include <ostream>
#include <string>
#include <vector>

namespace scan {

// 1: a file could not be loaded, the output not written, or the list found no memory.
enum ExitStatus { kScanned = 0, kFailed = 1, kUsageError = 2 };

// The command line without the program's name. Loads the files in order into one fresh
// registry, runs the port scan once and prints the ports in the format the options ask for,
// for the reader of out (JSON and CSV for a terminal escape what it would act on); with
// --each, so for each file apart. Without a file argument it reads standard input, but when
// that is a terminal (inputIsTerminal), where no one would type a registry. Messages reach
// err with the lines format's escapes. Every run ends by making sure that out took all of
// its output.
int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   bool inputIsTerminal, Reader reader = Reader::kProgram);

} // namespace scan
