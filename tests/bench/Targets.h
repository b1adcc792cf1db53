// The ratios the benchmarks are run for, each against its target, as one table per subject.
#pragma once

#include "RatioReporter.h"

#include <cstddef>
#include <ostream>
#include <vector>

// Enumerate within 1.10 of the bare scan at every size; its cost per instance at the largest
// size within 1.25 of that at the smallest.
void PrintEnumerateTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                           std::ostream& out);

// tavrino-scan: load and scan within 1.5 of the load alone and within 5 of iconv's decode of
// the UTF-16 export; peak memory within 2 times the UTF-16 export of the registry; at least
// 10 times as fast as Wine's reg import.
void PrintToolTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                      std::ostream& out);

// tavrino-scan printing JSON, JSON lines, CSV and the verbose listing: the same targets
// against iconv's decode and the UTF-16 export as its default lines.
void PrintOutputFormatTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                              std::ostream& out);

// tavrino-scan on files that are mostly one large value: peak memory within 2 times the file
// as UTF-16 text, as for the exports.
void PrintLargeValueTargets(const RatioReporter& results, std::ostream& out);

// tavrino-scan.exe under Wine: its time, Wine's start taken off, within 1.3 of the Linux build;
// the peak memory of each beside Wine's start alone.
void PrintWineScanTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out);
