#include "WineScanBenchmark.h"

#include "Median.h"
#include "RunProcess.h"
#include "TakingTurns.h"
#include "WinePath.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

const double kMiB = 1024.0 * 1024.0;

// The programs of one comparison, in the order of their runs' places.
enum Program { kLinux, kWindows, kStart, kDecode, kLoad, kPrograms };

struct WineFiles {
    std::string file;  // the export measured
    std::string utf16; // the UTF-16 export of the same registry, which iconv decodes
    std::vector<std::string> output;
    bool loadAlone; // whether tavrino-load-only.exe runs beside them
};

std::vector<std::vector<std::string>> Commands(const ToolSetup& setup, const WineFiles& files) {
    std::vector<std::string> onLinux = {setup.scan};
    std::vector<std::string> onWindows = {"wine", setup.scanExe};
    onLinux.insert(onLinux.end(), files.output.begin(), files.output.end());
    onWindows.insert(onWindows.end(), files.output.begin(), files.output.end());
    onLinux.push_back(files.file);
    onWindows.push_back(WindowsPath(files.file));
    std::vector<std::vector<std::string>> commands = {
        onLinux,
        onWindows,
        {"wine", setup.emptyExe},
        {"iconv", "-f", "UTF-16", "-t", "UTF-8", files.utf16}};
    if (files.loadAlone) {
        commands.push_back({"wine", setup.loadOnlyExe, WindowsPath(files.file)});
    }
    return commands;
}

struct Figures {
    std::vector<double> seconds[kPrograms];
    std::vector<double> overLinux, overLoad, overDecode;
    std::size_t peaks[kPrograms] = {};

    void Add(const ProcessRun runs[], std::size_t programs) {
        for (std::size_t which = 0; which < programs; ++which) {
            seconds[which].push_back(runs[which].seconds);
            peaks[which] = std::max(peaks[which], runs[which].peakBytes);
        }
        const double windows = runs[kWindows].seconds - runs[kStart].seconds;
        overLinux.push_back(windows / runs[kLinux].seconds);
        overDecode.push_back(windows / runs[kDecode].seconds);
        if (programs > kLoad) {
            overLoad.push_back(windows / (runs[kLoad].seconds - runs[kStart].seconds));
        }
    }
    void Report(benchmark::State& state, double utf16Bytes) const {
        const char* const names[] = {"linux_s", "wine_s", "start_s", "decode_s", "load_s"};
        for (std::size_t which = 0; which < kPrograms; ++which) {
            if (!seconds[which].empty()) {
                state.counters[names[which]] = Median(seconds[which]);
            }
        }
        state.counters["over_linux"] = Median(overLinux);
        state.counters["over_decode"] = Median(overDecode);
        if (!overLoad.empty()) {
            state.counters["over_load"] = Median(overLoad);
        }
        state.counters["linux_peak_MiB"] = static_cast<double>(peaks[kLinux]) / kMiB;
        state.counters["wine_peak_MiB"] = static_cast<double>(peaks[kWindows]) / kMiB;
        state.counters["start_peak_MiB"] = static_cast<double>(peaks[kStart]) / kMiB;
        state.counters["utf16_MiB"] = utf16Bytes / kMiB;
    }
};

void Measure(benchmark::State& state, const ToolSetup& setup, const WineFiles& files) {
    const std::vector<std::vector<std::string>> commands = Commands(setup, files);
    const char* const names[] = {"tavrino-scan", "tavrino-scan.exe", "the empty program", "iconv",
                                 "tavrino-load-only.exe"};
    // Wine's server and its first start are no run's.
    RunProcess({"wineserver", "-p"});
    RunProcess(commands[kStart]);
    Figures figures;
    std::size_t first = 0;
    for (auto _ : state) {
        ProcessRun runs[kPrograms];
        if (!RunInTurns(state, commands, names, first, runs)) {
            return;
        }
        state.SetIterationTime(runs[kWindows].seconds);
        figures.Add(runs, commands.size());
        first = (first + 1) % commands.size();
    }
    figures.Report(state, static_cast<double>(std::filesystem::file_size(files.utf16)));
}

void Register(const std::string& name, std::size_t instances, const ToolSetup& setup,
              const WineFiles& files) {
    benchmark::RegisterBenchmark(
        name.c_str(), [setup, files](benchmark::State& state) { Measure(state, setup, files); })
        ->UseManualTime()
        ->Iterations(instances <= 10000    ? 9
                     : instances <= 100000 ? 5
                                           : 3)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

std::string WineScanName(ExportFormat format, std::size_t instances) {
    return ToolName("WineScan", format, instances);
}

std::string WineOutputName(const OutputFormat& output, std::size_t instances) {
    return "WineOutput/" + std::string(output.name) + "/" + std::to_string(instances);
}

void RegisterWineScanBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes) {
    if (setup.scanExe.empty()) {
        return;
    }
    for (std::size_t instances : sizes) {
        const std::string utf16 = WriteExport(setup, ExportFormat::kUtf16, instances);
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const std::string file = WriteExport(setup, format, instances);
            Register(WineScanName(format, instances), instances, setup,
                     WineFiles{file, utf16, {}, !setup.loadOnlyExe.empty()});
        }
        for (const OutputFormat& output : kOutputFormats) {
            Register(WineOutputName(output, instances), instances, setup,
                     WineFiles{utf16, utf16, {output.option}, false});
        }
    }
}
