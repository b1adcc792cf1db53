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
    bool each = false;  // every file a device of its own
    bool bom = false;   // the output after a UTF-8 byte order mark
    bool quiet = false; // no warnings or notes, only errors
    OutputFormat format = OutputFormat::kLines;
    SourceFilter source = SourceFilter::kAny;
    std::optional<NamePattern> match; // a shell pattern on the port name
    std::string exportFile;           // empty: none; "-": standard output
    std::vector<std::string> files;   // "-" is standard input; none: standard input unless
                                      // a terminal
    std::vector<std::pair<std::string, std::string>> defines;

    SelectionChoices Selection() const { return {table, source, match}; }
};

// Options as GNU tools take them, by the table of options (OptionTable.h): --name=VALUE or
// --name VALUE, a long name cut short where no other begins so, short options together (-vq,
// -vD NAME, -vDNAME), -XVALUE or -X VALUE; "-" is a file and "--" makes every argument after
// it one. Where the system's tools take it so (Windows), "/?" asks for the help. Nothing when
// the command line is not understood; the reason goes to err.
std::optional<ScanOptions> ParseScanOptions(const std::vector<std::string>& arguments,
                                            std::ostream& err);

} // namespace scan
