/*
 * Runs tavrino-scan with --each as a process of its own over folders of identical synthetic
 * exports, and judges whether time per MiB and peak memory hold steady as the number of files
 * grows. Registering writes the files and builds each command line, so that work stays outside the
 * timed runs. A run leaves its figures as counters under the name from EachName, and
 * PrintEachTargets looks them up in the reporter by that name. Registering, running and printing
 * therefore go in that order and with the same counts.
 */
#include "EachBenchmark.h"

#include "Median.h"
#include "RunProcess.h"
#include "SyntheticExport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

const double kMiB = 1024.0 * 1024.0;
const std::size_t kInstancesEach = 200;
const double kMostGrowth = 1.25;

// The exports of one count, in a folder of their own; their size in all.
std::vector<std::string> WriteExports(const ToolSetup& setup, std::size_t files, double& bytes) {
    const std::string folder = setup.exports + "/each-" + std::to_string(files);
    std::filesystem::create_directories(folder);
    // One text serves every file, so two counts differ in the number of files and in nothing about
    // their contents.
    const std::string text = SyntheticExport(kInstancesEach, ExportFormat::kRegedit4);
    std::vector<std::string> paths;
    bytes = 0;
    for (std::size_t i = 0; i < files; ++i) {
        paths.push_back(folder + "/device-" + std::to_string(i) + ".reg");
        // The temporary stream closes at the end of the statement, so one file at a time is open.
        // Binary mode keeps the size on disk equal to text.size(), which the sum below relies on.
        std::ofstream(paths.back(), std::ios::binary) << text;
        bytes += static_cast<double>(text.size());
    }
    return paths;
}

void MeasureEach(benchmark::State& state, const std::vector<std::string>& command, double bytes) {
    std::vector<double> seconds;
    std::size_t peak = 0;
    for (auto _ : state) {
        const ProcessRun run = RunProcess(command);
        // A failed run ends the benchmark before any counter is set. RatioReporter passes over
        // runs with an error, so the table then shows zeros for this count.
        if (run.status != 0) {
            state.SkipWithError(
                ("tavrino-scan: exit status " + std::to_string(run.status)).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds.push_back(run.seconds);
        // The highest peak of the runs, not their median: a bound on memory has to hold for the
        // worst run.
        peak = std::max(peak, run.peakBytes);
    }
    state.counters["each_s"] = Median(seconds);
    state.counters["total_MiB"] = bytes / kMiB;
    state.counters["s_per_MiB"] = Median(seconds) / (bytes / kMiB);
    state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
}

// Gives 0 for a benchmark that was filtered out or failed, so its row still prints.
double Counter(const RatioReporter::Result* result, const char* name) {
    if (!result) {
        return 0;
    }
    const auto found = result->counters.find(name);
    return found == result->counters.end() ? 0 : found->second;
}

std::string Figure(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Judges the ratio before rounding, so 1.254 prints as "1.25 MISSED".
std::string Verdict(double ratio) {
    return Figure("%.2f", ratio) + (ratio <= kMostGrowth ? " ok" : " MISSED");
}

} // namespace

std::string EachName(std::size_t files) {
    return "Each/" + std::to_string(files);
}

void RegisterEachBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& counts) {
    for (std::size_t files : counts) {
        double bytes = 0;
        std::vector<std::string> command = {setup.scan, "--each", "--quiet"};
        const std::vector<std::string> paths = WriteExports(setup, files, bytes);
        command.insert(command.end(), paths.begin(), paths.end());
        // The lambda holds copies of the command and the size, because the loop's own variables
        // are gone by the time the library runs it.
        benchmark::RegisterBenchmark(
            EachName(files).c_str(),
            [command, bytes](benchmark::State& state) { MeasureEach(state, command, bytes); })
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
}

void PrintEachTargets(const RatioReporter& results, const std::vector<std::size_t>& counts,
                      std::ostream& out) {
    out << "\ntavrino-scan --each over exports of " << kInstancesEach
        << " instances each, medians (targets: the time per MiB and the peak memory at the most "
           "files at most "
        << kMostGrowth << " times those at the fewest)\n";
    for (std::size_t files : counts) {
        const RatioReporter::Result* result = results.Find(EachName(files));
        out << "  " << files << " files, " << Figure("%.1f", Counter(result, "total_MiB"))
            << " MiB: " << Figure("%.3f", Counter(result, "each_s")) << " s, "
            << Figure("%.3f", Counter(result, "s_per_MiB")) << " s/MiB, peak "
            << Figure("%.1f", Counter(result, "peak_MiB")) << " MiB\n";
    }
    // Takes the counts as ascending and not empty: the first is the base and the last is set
    // against it, as 1000 files against 100.
    const RatioReporter::Result* fewest = results.Find(EachName(counts.front()));
    const RatioReporter::Result* most = results.Find(EachName(counts.back()));
    // Both results must exist before their counters are divided, and a single count would only be
    // compared with itself.
    if (!fewest || !most || counts.size() < 2) {
        return;
    }
    out << "  per MiB at " << counts.back() << " files against " << counts.front() << ": "
        << Verdict(Counter(most, "s_per_MiB") / Counter(fewest, "s_per_MiB"))
        << "; peak memory: " << Verdict(Counter(most, "peak_MiB") / Counter(fewest, "peak_MiB"))
        << "\n";
}
