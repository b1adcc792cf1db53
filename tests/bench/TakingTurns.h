// Programs measured side by side: each iteration runs every one once, a different one first.
#pragma once

#include "RunProcess.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

// Runs the commands, commands[first] first, into runs (one for each); false, with the
// benchmark stopped and the command named by names, when one does not exit with 0.
bool RunInTurns(benchmark::State& state, const std::vector<std::vector<std::string>>& commands,
                const char* const names[], std::size_t first, ProcessRun runs[]);
