// tavrino-scan --each over folders of many small exports, as a support engineer keeps them:
// its cost per byte as the number of files grows, and its peak memory, which is one file's.
#pragma once

#include "RatioReporter.h"
#include "ToolBenchmark.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The files of each count, each an export of the synthetic device with the same few instances,
// written into setup.exports first.
const std::vector<std::size_t> kEachFileCounts = {100, 1000};

// "Each/<files>": tavrino-scan --each over that many exports; as counters the median time
// ("each_s"), the files' size in all ("total_MiB"), the time per MiB ("s_per_MiB") and the
// peak memory ("peak_MiB").
void RegisterEachBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& counts);
std::string EachName(std::size_t files);

// The cost per MiB at the most files within 1.25 of that at the fewest, and the peak memory
// within 1.25 of it too: linear in the files' total size, bounded by the largest file.
void PrintEachTargets(const RatioReporter& results, const std::vector<std::size_t>& counts,
                      std::ostream& out);
