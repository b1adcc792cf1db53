/*
 * Turns the results kept by a RatioReporter into text tables that set measured ratios beside their
 * targets. Each Print function rebuilds the benchmark names from the sizes it is given, looks the
 * results up, reads their counters and writes one row per result, so it must come after the
 * benchmarks have run and be given the sizes they were registered with. A result that is not found
 * reads as zeros, and its verdicts print as "-". A missed target shows only as a word in the
 * table: nothing is returned to the caller.
 */
#include "Targets.h"

#include "EnumerateBenchmark.h"
#include "LargeValueExport.h"
#include "ListGrowth.h"
#include "ToolBenchmark.h"
#include "WineScanBenchmark.h"

#include <cstdio>
#include <string>

namespace {

// The limits are inclusive, and the headings print these same constants, so a heading cannot
// disagree with its verdicts. The comments in Targets.h repeat the figures by hand and have to be
// changed along with them.
const double kMostEnumerateRatio = 1.10;
const double kMostGrowthPerInstance = 1.25;
const double kMostScanOverLoad = 1.3;
// Beyond this many instances the program's port list, whose growth the program defines, grows
// faster than the registry it lists: the load and scan is told against the load, unjudged.
const std::size_t kMostInstancesForScanOverLoad = 100000;
// The limit for the default lines; the next one, for the other output formats, is looser. A scan
// at 2.8 times the decode misses here and passes there.
const double kMostLinesOverDecode = 2.5;
const double kMostFormatOverDecode = 3.0;
const double kMostPeakOverUtf16 = 1.25;
// Below this many instances the program's own fixed memory outweighs the registry's: the peak
// is told, unjudged.
const std::size_t kFewestInstancesForPeak = 100000;
// The large-value files hold one value each, read a line at a time into it.
const double kMostLargeValuePeakOverUtf16 = 2.0;
// The one floor among the limits: here a larger ratio is the better one, so it is tested with >=
// where the others use <=.
const double kLeastWineOverScan = 10.0;
const double kMostWindowsOverLinux = 1.3;

// The format must take exactly one double. Text beyond 31 characters is cut off, not overrun.
std::string Figure(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "1.04 ok" or "1.31 MISSED"; "-" when there is nothing to compare.
std::string Verdict(const RatioReporter::Result* over, const RatioReporter::Result* under,
                    double ratio, bool met) {
    // Callers work out the ratio before they know whether the results exist, so it may come from
    // zeros or a division by zero; this keeps such a figure out of the table. Where one benchmark
    // measured both sides, the same result is passed twice.
    if (!over || !under) {
        return "-";
    }
    // The caller judged the unrounded ratio, so 1.104 against a limit of 1.10 prints as "1.10
    // MISSED".
    return Figure("%.2f", ratio) + (met ? " ok" : " MISSED");
}

// The figure alone, where no target applies.
std::string Told(const RatioReporter::Result* result, double ratio) {
    return result ? Figure("%.2f", ratio) + " told" : "-";
}

// A missing result and a missing counter both read as 0, so that a row can be filled without
// checking each cell. A caller that must tell an absent counter from a zero has to look in the map
// itself, as WineRow does.
double Counter(const RatioReporter::Result* result, const char* name) {
    if (!result) {
        return 0;
    }
    auto found = result->counters.find(name);
    return found == result->counters.end() ? 0 : found->second;
}

// Pads each cell on the right to its column's width. A cell that fills or exceeds its width still
// gets one space, so that neighbours do not run together: "ratio" in a column of 16 is followed by
// 11 spaces. widths needs an entry for every cell.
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
        // Taken from the benchmark's own counter, not divided out of the two time columns beside
        // it.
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
    // Growth compares two sizes, so a single one has nothing to show.
    if (sizes.size() < 2) {
        return;
    }
    // The first size is taken as the smallest and the last as the largest, so the list must be in
    // ascending order.
    const RatioReporter::Result* small = results.Find(EnumerateName(sizes.front()));
    const RatioReporter::Result* large = results.Find(EnumerateName(sizes.back()));
    // From 120 ns per instance at the smallest size to 144 at the largest is a growth of 1.20,
    // within the limit.
    const double growth = Counter(large, "ns_per_instance") / Counter(small, "ns_per_instance");
    // The bare scan's own growth is the registry's: what the scan adds to it is the difference.
    const double bareGrowth =
        (Counter(large, "bare_us") / sizes.back()) / (Counter(small, "bare_us") / sizes.front());
    out << "Cost per instance at " << sizes.back() << " against " << sizes.front() << ": "
        << Verdict(large, small, growth, growth <= kMostGrowthPerInstance) << " (target: at most "
        << kMostGrowthPerInstance << "); the bare scan's: " << Figure("%.2f", bareGrowth) << "\n";
}

namespace {

// The label of a row, such as "utf16 1000"; the key for looking up a result is ToolName's, with
// slashes.
std::string ExportName(ExportFormat format, std::size_t instances) {
    return std::string(format == ExportFormat::kRegedit4 ? "regedit4 " : "utf16 ") +
           std::to_string(instances);
}

// Load and scan against the load alone, judged where the port list's growth is not yet the
// program's larger part.
std::string OverLoad(const RatioReporter::Result* scan, std::size_t instances) {
    const double overLoad = Counter(scan, "over_load");
    // The limit itself is still judged. As the peak's limit is the same number but judged from
    // there upwards, 100,000 instances is the one size at which both ratios get a verdict.
    return instances <= kMostInstancesForScanOverLoad
               ? Verdict(scan, scan, overLoad, overLoad <= kMostScanOverLoad)
               : Told(scan, overLoad);
}

// Peak memory against the UTF-16 export, judged where the registry outweighs the program.
std::string PeakOverUtf16(const RatioReporter::Result* scan, std::size_t instances,
                          double peakMiB) {
    // The peak is a parameter because the Wine table passes one with the empty program's share
    // taken off. The divisor is the UTF-16 export even for a REGEDIT4 row, so both formats of a
    // registry are held to the same amount of memory: 120 MiB against an export of 100 MiB is 1.20
    // in either.
    const double peak = peakMiB / Counter(scan, "utf16_MiB");
    return instances >= kFewestInstancesForPeak
               ? Verdict(scan, scan, peak, peak <= kMostPeakOverUtf16)
               : Told(scan, peak);
}

} // namespace

void PrintToolTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                      std::ostream& out) {
    out << "\ntavrino-scan on exports, medians (targets: load and scan at most "
        << kMostScanOverLoad << " times the load alone up to " << kMostInstancesForScanOverLoad
        << " instances, and at most " << kMostLinesOverDecode
        << " times iconv's decode of the UTF-16 export\nto UTF-8; peak memory at most "
        << kMostPeakOverUtf16 << " times the UTF-16 export from " << kFewestInstancesForPeak
        << " instances; Wine's reg import at least " << kLeastWineOverScan << " times as slow)\n";
    const std::vector<int> widths = {18, 8, 9, 9, 13, 10, 13, 10, 13, 9, 12};
    Row(out,
        {"export", "MiB", "load s", "scan s", "scan/load", "iconv s", "scan/iconv", "peak MiB",
         "peak/UTF-16", "wine s", "wine/scan"},
        widths);
    for (std::size_t instances : sizes) {
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const RatioReporter::Result* scan = results.Find(ToolName("Scan", format, instances));
            // Null when the Wine imports were not registered, which setup.wine decides; the last
            // two cells are then "-".
            const RatioReporter::Result* wine =
                results.Find(ToolName("WineImport", format, instances));
            // The median of the ratios of single iterations, as MeasureScan stores it, so it can
            // differ slightly from the quotient of the two medians printed in the row.
            const double overDecode = Counter(scan, "over_decode");
            const double scanSeconds = Counter(scan, "scan_s");
            // The import stores no counters of its own for time, so its side is the reporter's
            // seconds per iteration, set against the scan's median.
            const double wineOverScan = wine ? wine->seconds / scanSeconds : 0;
            Row(out,
                {ExportName(format, instances), Figure("%.1f", Counter(scan, "file_MiB")),
                 Figure("%.3f", Counter(scan, "load_s")), Figure("%.3f", scanSeconds),
                 OverLoad(scan, instances), Figure("%.3f", Counter(scan, "decode_s")),
                 Verdict(scan, scan, overDecode, overDecode <= kMostLinesOverDecode),
                 Figure("%.1f", Counter(scan, "peak_MiB")),
                 PeakOverUtf16(scan, instances, Counter(scan, "peak_MiB")),
                 wine ? Figure("%.2f", wine->seconds) : "-",
                 Verdict(wine, scan, wineOverScan, wineOverScan >= kLeastWineOverScan)},
                widths);
        }
    }
}

// Each size's cost per instance against the smallest size's; the port list's own time, its
// growth the program's, told apart.
void PrintCostPerInstance(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out) {
    out << "\ntavrino-scan's cost per instance on the UTF-16 exports (target: flat), with the "
           "program's port list filled alone\n";
    const std::vector<int> widths = {12, 13, 13, 10, 12, 17, 12};
    Row(out,
        {"instances", "load us/inst", "scan us/inst", "list s", "list/scan", "scan-list us/inst",
         "growth"},
        widths);
    // The base for the growth column is the first size in the list, whichever that is. Without a
    // result for it the base stays 0, and the column prints 0.00 instead of dividing by it.
    const RatioReporter::Result* first =
        sizes.empty() ? nullptr : results.Find(ToolName("Scan", ExportFormat::kUtf16, sizes[0]));
    const double firstPerInstance = first ? Counter(first, "scan_s") / sizes[0] : 0;
    for (std::size_t instances : sizes) {
        const RatioReporter::Result* scan =
            results.Find(ToolName("Scan", ExportFormat::kUtf16, instances));
        // The list was filled in a benchmark of its own, so its time is subtracted from the scan's
        // as an estimate, not as a part measured within it.
        const RatioReporter::Result* list = results.Find(ListGrowthName(instances));
        const double scanSeconds = Counter(scan, "scan_s");
        const double listSeconds = Counter(list, "list_s");
        const double perInstance = scanSeconds / instances;
        // Seconds per instance times 1e6 are microseconds. A scan of 0.5 s with a list of 0.1 s at
        // 100,000 instances gives 5.000 us per instance, a share of 0.20 and 4.000 us without the
        // list.
        Row(out,
            {std::to_string(instances), Figure("%.3f", Counter(scan, "load_s") / instances * 1e6),
             Figure("%.3f", perInstance * 1e6), Figure("%.3f", listSeconds),
             Figure("%.2f", listSeconds / scanSeconds),
             Figure("%.3f", (scanSeconds - listSeconds) / instances * 1e6),
             Figure("%.2f", firstPerInstance > 0 ? perInstance / firstPerInstance : 0)},
            widths);
    }
}

void PrintOutputFormatTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                              std::ostream& out) {
    out << "\ntavrino-scan on the UTF-16 exports in every output format, medians (targets: at "
           "most "
        << kMostFormatOverDecode << " times iconv's decode, peak memory as for the lines)\n";
    const std::vector<int> widths = {18, 8, 9, 9, 13, 10, 13};
    Row(out, {"output", "MiB", "scan s", "iconv s", "scan/iconv", "peak MiB", "peak/UTF-16"},
        widths);
    for (std::size_t instances : sizes) {
        for (const OutputFormat& output : kOutputFormats) {
            // These benchmarks are registered for the UTF-16 file alone, so utf16_MiB is also the
            // size of the file that was read, and one row per format is enough.
            const RatioReporter::Result* scan = results.Find(OutputFormatName(output, instances));
            const double overDecode = Counter(scan, "over_decode");
            Row(out,
                {std::string(output.name) + " " + std::to_string(instances),
                 Figure("%.1f", Counter(scan, "utf16_MiB")),
                 Figure("%.3f", Counter(scan, "scan_s")), Figure("%.3f", Counter(scan, "decode_s")),
                 Verdict(scan, scan, overDecode, overDecode <= kMostFormatOverDecode),
                 Figure("%.1f", Counter(scan, "peak_MiB")),
                 PeakOverUtf16(scan, instances, Counter(scan, "peak_MiB"))},
                widths);
        }
    }
}

// The files are ASCII: as UTF-16 text each would take two bytes a byte.
void PrintLargeValueTargets(const RatioReporter& results, std::ostream& out) {
    out << "\ntavrino-scan on REGEDIT4 files that are mostly one value (target: peak memory at "
           "most "
        << kMostLargeValuePeakOverUtf16 << " times the file as UTF-16 text)\n";
    const std::vector<int> widths = {18, 10, 10, 12, 14};
    Row(out, {"value", "MiB", "peak MiB", "peak/file", "peak/UTF-16"}, widths);
    for (LargeValueKind kind : kLargeValueKinds) {
        // The name is put together here just as RegisterLargeValueBenchmarks does it; if the two
        // differ, the lookup finds nothing and the verdict becomes "-".
        const RatioReporter::Result* scan =
            results.Find("LargeValue/" + std::string(LargeValueName(kind)));
        const double overFile = Counter(scan, "peak_MiB") / Counter(scan, "file_MiB");
        // Halved here because these benchmarks store the file's own size as utf16_MiB too. A peak
        // of 300 MiB on a file of 100 MiB is 3.00 times the file and 1.50 times its UTF-16 text,
        // which is within the limit.
        const double overUtf16 = overFile / 2;
        Row(out,
            {LargeValueName(kind), Figure("%.1f", Counter(scan, "file_MiB")),
             Figure("%.1f", Counter(scan, "peak_MiB")), Figure("%.2f", overFile),
             Verdict(scan, scan, overUtf16, overUtf16 <= kMostLargeValuePeakOverUtf16)},
            widths);
    }
}

namespace {

// One row for either kind of run, default lines or another output format; mostOverDecode carries
// the limit in which they differ.
void WineRow(std::ostream& out, const std::vector<int>& widths, const std::string& name,
             const RatioReporter::Result* run, std::size_t instances, double mostOverDecode) {
    const double overLinux = Counter(run, "over_linux");
    const double overDecode = Counter(run, "over_decode");
    // Only a run that also timed the load has this counter. Its presence is tested, not its value,
    // since Counter would give 0 for an absent one and the row would show a ratio nobody measured.
    // The null check comes first because the map is reached through run.
    const bool alone = run && run->counters.count("over_load") != 0;
    // The last cell takes the empty program's peak off before dividing: 160 MiB less 40 on an
    // export of 100 MiB is 1.20. The two peaks stand in the row as measured.
    Row(out,
        {name, Figure("%.3f", Counter(run, "linux_s")), Figure("%.3f", Counter(run, "wine_s")),
         Figure("%.3f", Counter(run, "start_s")),
         Verdict(run, run, overLinux, overLinux <= kMostWindowsOverLinux),
         alone ? Figure("%.3f", Counter(run, "load_s")) : "-",
         alone ? OverLoad(run, instances) : "-", Figure("%.3f", Counter(run, "decode_s")),
         Verdict(run, run, overDecode, overDecode <= mostOverDecode),
         Figure("%.1f", Counter(run, "wine_peak_MiB")),
         Figure("%.1f", Counter(run, "start_peak_MiB")),
         PeakOverUtf16(run, instances,
                       Counter(run, "wine_peak_MiB") - Counter(run, "start_peak_MiB"))},
        widths);
}

} // namespace

void PrintWineScanTargets(const RatioReporter& results, const std::vector<std::size_t>& sizes,
                          std::ostream& out) {
    out << "\ntavrino-scan.exe under Wine beside the Linux build, medians, Wine's start (the "
           "empty program's) taken off each Windows program's time (targets: at most "
        << kMostWindowsOverLinux
        << " times the Linux build, and the Linux build's against the load alone under Wine, "
           "iconv's decode and the UTF-16 export, the empty program's peak taken off)\n";
    const std::vector<int> widths = {18, 9, 9, 9, 12, 9, 12, 9, 12, 10, 10, 13};
    Row(out,
        {"export", "linux s", "wine s", "start s", "exe/linux", "load s", "exe/load", "iconv s",
         "exe/iconv", "wine MiB", "start MiB", "peak/UTF-16"},
        widths);
    for (std::size_t instances : sizes) {
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            WineRow(out, widths, ExportName(format, instances),
                    results.Find(WineScanName(format, instances)), instances, kMostLinesOverDecode);
        }
        // The output formats follow the default lines of the same size, under the looser decode
        // limit.
        for (const OutputFormat& output : kOutputFormats) {
            WineRow(out, widths, std::string(output.name) + " " + std::to_string(instances),
                    results.Find(WineOutputName(output, instances)), instances,
                    kMostFormatOverDecode);
        }
    }
}
