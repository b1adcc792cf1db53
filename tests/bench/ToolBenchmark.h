// tavrino-scan on exports of the synthetic device, against the load alone and against Wine's
// `reg import` of the same file, each run as a process of its own.
#pragma once

#include "SyntheticExport.h"

#include <cstddef>
#include <string>
#include <vector>

struct ToolSetup {
    std::string scan;        // tavrino-scan
    std::string loadOnly;    // tavrino_load_only
    std::string exports;     // the folder the exports are written to
    bool wine = false;       // whether `wine` runs, in a prefix of its own (WINEPREFIX)
    std::string scanExe;     // tavrino-scan.exe of the win32 tree, run under Wine; empty: none
    std::string emptyExe;    // a console program of the same toolchain that does nothing
    std::string loadOnlyExe; // the load alone of the win32 tree; empty: none
};

// The synthetic device's export with that many instances, written into setup.exports.
std::string WriteExport(const ToolSetup& setup, ExportFormat format, std::size_t instances);

// "Scan/<format>/<instances>": tavrino-scan, the load alone and iconv's decode of the UTF-16
// export of the same registry to UTF-8, taking turns to go first in each iteration; as
// counters the medians of their times ("scan_s", "load_s", "decode_s") and of the ratios of
// tavrino-scan's time to the other two in each iteration ("over_load", "over_decode"), the
// peak memory of tavrino-scan ("peak_MiB"), the file's size and that of the UTF-16 export of
// the same registry ("file_MiB", "utf16_MiB"). "WineImport/<format>/<instances>": the time of `wine
// reg import`. "Output/<name>/<instances>": as "Scan" on the UTF-16 export, tavrino-scan
// printing in each other output format. Writes the exports first.
void RegisterToolBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes);

// "LargeValue/<kind>": the peak memory of tavrino-scan on a REGEDIT4 file that is mostly one
// value of that kind ("peak_MiB", "file_MiB"). Writes the files first, once.
void RegisterLargeValueBenchmarks(const ToolSetup& setup);

std::string ToolName(const std::string& what, ExportFormat format, std::size_t instances);

// tavrino-scan's output formats beside its default lines, and the option that asks for each.
struct OutputFormat {
    const char* name;
    const char* option;
};
extern const OutputFormat kOutputFormats[4];
std::string OutputFormatName(const OutputFormat& output, std::size_t instances);
