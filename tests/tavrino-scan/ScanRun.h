// One run of the command with its arguments: what a user of tavrino-scan would see.
#pragma once

#include "ScanCommand.h"

#include <sstream>
#include <string>
#include <vector>

struct ScanRun {
    int status;
    std::string out;
    std::string err;
};

// As typed at a terminal: without a file argument the command does not read standard input.
const bool kAtTerminal = true;

inline ScanRun Scan(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = scan::RunScanCommand(arguments, out, err, kAtTerminal);
    return {status, out.str(), err.str()};
}
