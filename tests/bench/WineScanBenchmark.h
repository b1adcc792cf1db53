// tavrino-scan.exe under Wine beside the Linux build on the same exports.
#pragma once

#include "ToolBenchmark.h"

#include <cstddef>
#include <string>
#include <vector>

// "WineScan/<format>/<instances>": the Linux tavrino-scan, tavrino-scan.exe under Wine and the
// empty program under Wine, taking turns to go first in each iteration, in the prefix that
// WINEPREFIX names with its server running. As counters the medians of their times
// ("linux_s", "wine_s", "start_s") and of the ratio of the Windows build's time, Wine's start
// taken off, to the Linux build's ("over_linux"); the peak memory of each ("linux_peak_MiB",
// "wine_peak_MiB", "start_peak_MiB"). Only when setup names tavrino-scan.exe.
void RegisterWineScanBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes);

std::string WineScanName(ExportFormat format, std::size_t instances);
