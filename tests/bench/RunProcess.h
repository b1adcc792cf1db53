// Runs a program as a person would from a shell, its output thrown away, and measures it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ProcessRun {
    double seconds = 0;        // from its start to its end, wall clock
    std::size_t peakBytes = 0; // its largest resident set
    int status = -1;           // its exit status; -1 when it did not exit by itself
};

// Through tavrino_measure, which is built beside the benchmark program. A program without a
// slash in its name is looked up on PATH.
ProcessRun RunProcess(const std::vector<std::string>& command);
