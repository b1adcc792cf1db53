// tavrino-scan.exe under Wine beside the Linux build on the same exports, with the ratios the
// Linux build is held to.
#pragma once

#include "ToolBenchmark.h"

#include <cstddef>
#include <string>
#include <vector>

// "WineScan/<format>/<instances>": the Linux tavrino-scan, tavrino-scan.exe, the empty program
// and the load alone (tavrino-load-only.exe) under Wine, and iconv's decode of the UTF-16 export,
// taking turns to go first in each iteration, in the prefix that WINEPREFIX names with its
// server running. "WineOutput/<name>/<instances>": the same on the UTF-16 export in each other
// output format, without the load alone. As counters the medians of their times ("linux_s",
// "wine_s", "start_s", "load_s", "decode_s") and of the ratios, Wine's start taken off each
// Windows program's time: the Windows build's to the Linux build's ("over_linux"), to the load
// alone's ("over_load") and to iconv's ("over_decode"); the peak memory of each ("linux_peak_MiB",
// "wine_peak_MiB", "start_peak_MiB") and the UTF-16 export's size ("utf16_MiB"). Only when setup
// names tavrino-scan.exe.
void RegisterWineScanBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes);

std::string WineScanName(ExportFormat format, std::size_t instances);
std::string WineOutputName(const OutputFormat& output, std::size_t instances);
