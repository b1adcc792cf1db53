#include "WineScanBenchmark.h"

#include "Median.h"
#include "RunProcess.h"
#include "TakingTurns.h"
#include "WinePath.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const double kMiB = 1024.0 * 1024.0;

void Measure(benchmark::State& state, const ToolSetup& setup, const std::string& file) {
    const std::vector<std::vector<std::string>> commands = {
        {setup.scan, file}, {"wine", setup.scanExe, WindowsPath(file)}, {"wine", setup.emptyExe}};
    const char* const names[] = {"tavrino-scan", "tavrino-scan.exe", "the empty program"};
    // Wine's server and its first start are no run's.
    RunProcess({"wineserver", "-p"});
    RunProcess(commands[2]);
    std::vector<double> onLinux, wine, start, overLinux;
    std::size_t peaks[3] = {0, 0, 0};
    std::size_t first = 0;
    for (auto _ : state) {
        ProcessRun runs[3];
        if (!RunInTurns(state, commands, names, first, runs)) {
            return;
        }
        for (std::size_t which = 0; which < 3; ++which) {
            peaks[which] = std::max(peaks[which], runs[which].peakBytes);
        }
        state.SetIterationTime(runs[1].seconds);
        onLinux.push_back(runs[0].seconds);
        wine.push_back(runs[1].seconds);
        start.push_back(runs[2].seconds);
        overLinux.push_back((runs[1].seconds - runs[2].seconds) / runs[0].seconds);
        first = (first + 1) % 3;
    }
    state.counters["linux_s"] = Median(onLinux);
    state.counters["wine_s"] = Median(wine);
    state.counters["start_s"] = Median(start);
    state.counters["over_linux"] = Median(overLinux);
    state.counters["linux_peak_MiB"] = static_cast<double>(peaks[0]) / kMiB;
    state.counters["wine_peak_MiB"] = static_cast<double>(peaks[1]) / kMiB;
    state.counters["start_peak_MiB"] = static_cast<double>(peaks[2]) / kMiB;
}

} // namespace

std::string WineScanName(ExportFormat format, std::size_t instances) {
    return ToolName("WineScan", format, instances);
}

void RegisterWineScanBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes) {
    if (setup.scanExe.empty()) {
        return;
    }
    for (std::size_t instances : sizes) {
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const std::string file = WriteExport(setup, format, instances);
            benchmark::RegisterBenchmark(
                WineScanName(format, instances).c_str(),
                [setup, file](benchmark::State& state) { Measure(state, setup, file); })
                ->UseManualTime()
                ->Iterations(instances <= 10000 ? 9 : 5)
                ->Unit(benchmark::kMillisecond);
        }
    }
}
