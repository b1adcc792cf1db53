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

// tavrino-scan: load and scan within 1.3 of the load alone up to 100,000 instances (told beyond,
// where the program's port list grows as the program defines) and within 2.5 of iconv's decode
// of the UTF-16 export; peak memory within 1.25 times the UTF-16 export of the registry from
// 100,000 instances (told below, where the program's fixed memory outweighs it); at least 10
// times as fast as Wine's reg import.
void PrintToolTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                      std::ostream& out);

// tavrino-scan's cost per instance at each size against the smallest's, and the share of the
// program's port list filled alone (ListGrowth.h).
void PrintCostPerInstance(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out);

// tavrino-scan printing JSON, JSON lines, CSV and the verbose listing: within 3 of iconv's
// decode; peak memory as for its default lines.
void PrintOutputFormatTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                              std::ostream& out);

// tavrino-scan on files that are mostly one large value: peak memory within 2 times the file
// as UTF-16 text.
void PrintLargeValueTargets(const RatioReporter& results, std::ostream& out);

// tavrino-scan.exe under Wine, Wine's start taken off its time: within 1.3 of the Linux build,
// and held to the Linux build's targets against its load alone (under Wine too), iconv's decode
// and the UTF-16 export (its peak less the empty program's).
void PrintWineScanTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out);
