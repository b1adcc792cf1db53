#include "Targets.h"

#include "EnumerateBenchmark.h"
#include "LargeValueExport.h"
#include "ToolBenchmark.h"
#include "WineScanBenchmark.h"

#include <cstdio>
#include <string>

namespace {

const double kMostEnumerateRatio = 1.10;
const double kMostGrowthPerInstance = 1.25;
const double kMostScanOverLoad = 1.5;
const double kMostScanOverDecode = 5.0;
const double kMostPeakOverUtf16 = 2.0;
const double kLeastWineOverScan = 10.0;
const double kMostWindowsOverLinux = 1.3;

std::string Figure(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "1.04 ok" or "1.31 MISSED"; "-" when there is nothing to compare.
std::string Verdict(const RatioReporter::Result* over, const RatioReporter::Result* under,
                    double ratio, bool met) {
    if (!over || !under) {
        return "-";
    }
    return Figure("%.2f", ratio) + (met ? " ok" : " MISSED");
}

double Counter(const RatioReporter::Result* result, const char* name) {
    if (!result) {
        return 0;
    }
    auto found = result->counters.find(name);
    return found == result->counters.end() ? 0 : found->second;
}

void Row(std::ostream& out, const std::vector<std::string>& cells, const std::vector<int>& widths) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out << cells[i]
            << std::string(
                   cells[i].size() < std::size_t(widths[i]) ? widths[i] - cells[i].size() : 1, ' ');
    }
    out << "\n";
}

} // namespace

void PrintEnumerateTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                           std::ostream& out) {
    out << "\nEnumerate against the bare scan, timed side by side (medians; target: at most "
        << kMostEnumerateRatio << "), and against the calls alone (no target)\n";
    const std::vector<int> widths = {12, 14, 14, 14, 14, 16, 12};
    Row(out,
        {"instances", "Enumerate", "bare scan", "calls alone", "ns/instance", "ratio", "/alone"},
        widths);
    for (std::size_t instances : sizes) {
        const RatioReporter::Result* result = results.Find(EnumerateName(instances));
        const double ratio = Counter(result, "ratio");
        Row(out,
            {std::to_string(instances), Figure("%.1f us", Counter(result, "enumerate_us")),
             Figure("%.1f us", Counter(result, "bare_us")),
             Figure("%.1f us", Counter(result, "alone_us")),
             Figure("%.1f", Counter(result, "ns_per_instance")),
             Verdict(result, result, ratio, ratio <= kMostEnumerateRatio),
             Figure("%.2f", Counter(result, "over_alone"))},
            widths);
    }
    if (sizes.size() < 2) {
        return;
    }
    const RatioReporter::Result* small = results.Find(EnumerateName(sizes.front()));
    const RatioReporter::Result* large = results.Find(EnumerateName(sizes.back()));
    const double growth = Counter(large, "ns_per_instance") / Counter(small, "ns_per_instance");
    // The bare scan's own growth is the registry's: what the scan adds to it is the difference.
    const double bareGrowth =
        (Counter(large, "bare_us") / sizes.back()) / (Counter(small, "bare_us") / sizes.front());
    out << "Cost per instance at " << sizes.back() << " against " << sizes.front() << ": "
        << Verdict(large, small, growth, growth <= kMostGrowthPerInstance) << " (target: at most "
        << kMostGrowthPerInstance << "); the bare scan's: " << Figure("%.2f", bareGrowth) << "\n";
}

void PrintToolTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                      std::ostream& out) {
    out << "\ntavrino-scan on exports, medians (targets: load and scan at most "
        << kMostScanOverLoad << " times the load alone, and at most " << kMostScanOverDecode
        << " times iconv's decode of the UTF-16 export\nto UTF-8; peak memory at most "
        << kMostPeakOverUtf16 << " times the UTF-16 export; Wine's reg import at least "
        << kLeastWineOverScan << " times as slow)\n";
    const std::vector<int> widths = {18, 8, 9, 9, 12, 10, 13, 10, 13, 9, 12};
    Row(out,
        {"export", "MiB", "load s", "scan s", "scan/load", "iconv s", "scan/iconv", "peak MiB",
         "peak/UTF-16", "wine s", "wine/scan"},
        widths);
    for (std::size_t instances : sizes) {
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const RatioReporter::Result* scan = results.Find(ToolName("Scan", format, instances));
            const RatioReporter::Result* wine =
                results.Find(ToolName("WineImport", format, instances));
            const double overLoad = Counter(scan, "over_load");
            const double overDecode = Counter(scan, "over_decode");
            const double peak = Counter(scan, "peak_MiB") / Counter(scan, "utf16_MiB");
            const double scanSeconds = Counter(scan, "scan_s");
            const double wineOverScan = wine ? wine->seconds / scanSeconds : 0;
            Row(out,
                {std::string(format == ExportFormat::kRegedit4 ? "regedit4 " : "utf16 ") +
                     std::to_string(instances),
                 Figure("%.1f", Counter(scan, "file_MiB")), Figure("%.3f", Counter(scan, "load_s")),
                 Figure("%.3f", scanSeconds),
                 Verdict(scan, scan, overLoad, overLoad <= kMostScanOverLoad),
                 Figure("%.3f", Counter(scan, "decode_s")),
                 Verdict(scan, scan, overDecode, overDecode <= kMostScanOverDecode),
                 Figure("%.1f", Counter(scan, "peak_MiB")),
                 Verdict(scan, scan, peak, peak <= kMostPeakOverUtf16),
                 wine ? Figure("%.2f", wine->seconds) : "-",
                 Verdict(wine, scan, wineOverScan, wineOverScan >= kLeastWineOverScan)},
                widths);
        }
    }
}

void PrintOutputFormatTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                              std::ostream& out) {
    out << "\ntavrino-scan on the UTF-16 exports in every output format, medians (targets as for "
           "the lines: at most "
        << kMostScanOverDecode << " times iconv's decode, peak memory at most "
        << kMostPeakOverUtf16 << " times the export)\n";
    const std::vector<int> widths = {18, 8, 9, 9, 13, 10, 13};
    Row(out, {"output", "MiB", "scan s", "iconv s", "scan/iconv", "peak MiB", "peak/UTF-16"},
        widths);
    for (std::size_t instances : sizes) {
        for (const OutputFormat& output : kOutputFormats) {
            const RatioReporter::Result* scan = results.Find(OutputFormatName(output, instances));
            const double overDecode = Counter(scan, "over_decode");
            const double peak = Counter(scan, "peak_MiB") / Counter(scan, "utf16_MiB");
            Row(out,
                {std::string(output.name) + " " + std::to_string(instances),
                 Figure("%.1f", Counter(scan, "utf16_MiB")),
                 Figure("%.3f", Counter(scan, "scan_s")), Figure("%.3f", Counter(scan, "decode_s")),
                 Verdict(scan, scan, overDecode, overDecode <= kMostScanOverDecode),
                 Figure("%.1f", Counter(scan, "peak_MiB")),
                 Verdict(scan, scan, peak, peak <= kMostPeakOverUtf16)},
                widths);
        }
    }
}

// The files are ASCII: as UTF-16 text each would take two bytes a byte.
void PrintLargeValueTargets(const RatioReporter& results, std::ostream& out) {
    out << "\ntavrino-scan on REGEDIT4 files that are mostly one value (target, as for the "
           "exports: peak memory at most "
        << kMostPeakOverUtf16 << " times the file as UTF-16 text)\n";
    const std::vector<int> widths = {18, 10, 10, 12, 14};
    Row(out, {"value", "MiB", "peak MiB", "peak/file", "peak/UTF-16"}, widths);
    for (LargeValueKind kind : kLargeValueKinds) {
        const RatioReporter::Result* scan =
            results.Find("LargeValue/" + std::string(LargeValueName(kind)));
        const double overFile = Counter(scan, "peak_MiB") / Counter(scan, "file_MiB");
        const double overUtf16 = overFile / 2;
        Row(out,
            {LargeValueName(kind), Figure("%.1f", Counter(scan, "file_MiB")),
             Figure("%.1f", Counter(scan, "peak_MiB")), Figure("%.2f", overFile),
             Verdict(scan, scan, overUtf16, overUtf16 <= kMostPeakOverUtf16)},
            widths);
    }
}

void PrintWineScanTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out) {
    out << "\ntavrino-scan.exe under Wine beside the Linux build, medians (target: Wine's start, "
           "the empty program's, taken off, at most "
        << kMostWindowsOverLinux << " times the Linux build)\n";
    const std::vector<int> widths = {18, 10, 10, 12, 12, 12, 12, 12};
    Row(out,
        {"export", "linux s", "wine s", "start s", "exe/linux", "linux MiB", "wine MiB",
         "start MiB"},
        widths);
    for (std::size_t instances : sizes) {
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const RatioReporter::Result* run = results.Find(WineScanName(format, instances));
            if (!run) {
                continue;
            }
            const double over = Counter(run, "over_linux");
            Row(out,
                {std::string(format == ExportFormat::kRegedit4 ? "regedit4 " : "utf16 ") +
                     std::to_string(instances),
                 Figure("%.3f", Counter(run, "linux_s")), Figure("%.3f", Counter(run, "wine_s")),
                 Figure("%.3f", Counter(run, "start_s")),
                 Verdict(run, run, over, over <= kMostWindowsOverLinux),
                 Figure("%.1f", Counter(run, "linux_peak_MiB")),
                 Figure("%.1f", Counter(run, "wine_peak_MiB")),
                 Figure("%.1f", Counter(run, "start_peak_MiB"))},
                widths);
        }
    }
}
