// The command line of tavrino-scan.
#pragma once

#include "text/NamePattern.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace scan {

enum class OutputFormat { kLines, kJson, kJsonLines, kCsv };
enum class SourceFilter { kAny, kDriver, kBluetooth };

// What the selection of the ports takes of the command line.
struct SelectionChoices {
    bool table = false;
    SourceFilter source = SourceFilter::kAny;
    std::optional<NamePattern> match;
};

struct ScanOptions {
    bool help = false;
    bool version = false;
    bool table = false;
    bool boot = false;
    bool ignoreActive = false;
    bool verbose = false;
    OutputFormat format = OutputFormat::kLines;
    SourceFilter source = SourceFilter::kAny;
    std::optional<NamePattern> match; // a shell pattern on the port name
    std::string exportFile;           // empty: none; "-": standard output
    std::vector<std::string> files;   // "-" is standard input
    std::vector<std::pair<std::string, std::string>> defines;

    SelectionChoices Selection() const { return {table, source, match}; }
};

// Options as the table of options reads them (OptionTable.h), --name=VALUE or --name VALUE,
// -XVALUE or -X VALUE; "-" is a file and "--" makes every argument after it one. Nothing when
// the command line is not understood; the reason goes to err.
std::optional<ScanOptions> ParseScanOptions(const std::vector<std::string>& arguments,
                                            std::ostream& err);

} // namespace scan
