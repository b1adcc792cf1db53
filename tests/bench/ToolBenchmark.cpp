#include "ToolBenchmark.h"

#include "LargeValueExport.h"
#include "Median.h"
#include "RunProcess.h"
#include "TakingTurns.h"
#include "WinePath.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

const double kMiB = 1024.0 * 1024.0;

// Part of both the export's file name and the benchmark's name.
const char* FormatName(ExportFormat format) {
    return format == ExportFormat::kRegedit4 ? "regedit4" : "utf16";
}

} // namespace

// Writes the file anew at each call, for example synthetic-1000.utf16.reg. The stream closes on
// return, so a caller that asks for the file size next sees the whole file.
std::string WriteExport(const ToolSetup& setup, ExportFormat format, std::size_t instances) {
    std::filesystem::create_directories(setup.exports);
    const std::string path = setup.exports + "/synthetic-" + std::to_string(instances) + "." +
                             FormatName(format) + ".reg";
    std::ofstream out(path, std::ios::binary);
    WriteSyntheticExport(out, instances, format);
    return path;
}

namespace {

// Each import goes into a fresh copy of the prefix that WINEPREFIX named at the start, with
// its server already running: deleting a large import again costs Wine far more than the
// import, and a prefix that kept one would slow every later import.
void UseFreshWinePrefix() {
    // Read only once, because the function itself changes WINEPREFIX further down: read again, it
    // would name the copy, and the next copy would be made from that.
    static const std::string pristine = std::getenv("WINEPREFIX") ? std::getenv("WINEPREFIX") : "";
    if (pristine.empty()) {
        throw std::runtime_error("--wine needs WINEPREFIX");
    }
    const std::filesystem::path copy = pristine + "-import";
    // Stops the server of the prefix WINEPREFIX names at this moment: the original one on the
    // first call, the previous copy later on. It has to come before the files are removed, as a
    // running server holds the registry in memory and writes it back.
    RunProcess({"wineserver", "-k"});
    // Removes the links inside the old copy without following them, so the shared directories of
    // the original stay whole.
    std::filesystem::remove_all(copy);
    // The registry files are what an import changes; the system's files stay shared.
    std::filesystem::create_directory(copy);
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(pristine)) {
        const std::filesystem::path into = copy / entry.path().filename();
        if (entry.is_directory()) {
            std::filesystem::create_directory_symlink(entry.path(), into);
        } else {
            std::filesystem::copy_file(entry.path(), into);
        }
    }
    // Has to be set before the next two commands, which inherit the environment and find their
    // prefix through it.
    setenv("WINEPREFIX", copy.string().c_str(), 1);
    // With -p the server stays up when its last client ends, and the query after it makes Wine
    // start up once in this prefix, so the import measured next pays for neither.
    RunProcess({"wineserver", "-p"});
    RunProcess({"wine", "reg", "query", "HKLM\\Software"});
}

// In bytes; Report turns them into MiB.
struct Sizes {
    double file;
    double utf16;
};

// The file measured, and the UTF-16 export of the same registry, which iconv decodes; the
// output options tavrino-scan is run with (none: its default lines).
struct ExportFiles {
    std::string file;
    std::string utf16;
    std::vector<std::string> output;
};

void Report(benchmark::State& state, const Sizes& sizes) {
    state.counters["file_MiB"] = sizes.file / kMiB;
    state.counters["utf16_MiB"] = sizes.utf16 / kMiB;
}

// The one run of a program that failed stops the benchmark.
bool Ran(benchmark::State& state, const ProcessRun& run, const std::string& what) {
    // A status of -1 counts as a failure too, which covers a run that RunProcess could not start
    // or measure. On false the caller must return at once, since the benchmark has been marked as
    // skipped.
    if (run.status != 0) {
        state.SkipWithError((what + ": exit status " + std::to_string(run.status)).c_str());
    }
    return run.status == 0;
}

// The three take turns to go first, so that none is always the one after a given other.
void MeasureScan(benchmark::State& state, const ToolSetup& setup, const ExportFiles& files,
                 const Sizes& sizes) {
    std::vector<std::string> scanCommand = {setup.scan};
    scanCommand.insert(scanCommand.end(), files.output.begin(), files.output.end());
    scanCommand.push_back(files.file);
    const std::vector<std::vector<std::string>> commands = {
        scanCommand,
        {setup.loadOnly, files.file},
        {"iconv", "-f", "UTF-16", "-t", "UTF-8", files.utf16}};
    const char* const names[] = {"tavrino-scan", "load", "iconv"};
    std::vector<double> scans, loads, decodes, overLoad, overDecode;
    std::size_t peak = 0;
    std::size_t first = 0;
    for (auto _ : state) {
        ProcessRun runs[3];
        if (!RunInTurns(state, commands, names, first, runs)) {
            return;
        }
        const ProcessRun& scan = runs[0];
        state.SetIterationTime(scan.seconds);
        scans.push_back(scan.seconds);
        loads.push_back(runs[1].seconds);
        decodes.push_back(runs[2].seconds);
        overLoad.push_back(scan.seconds / runs[1].seconds);
        overDecode.push_back(scan.seconds / runs[2].seconds);
        peak = std::max(peak, scan.peakBytes);
        first = (first + 1) % 3;
    }
    state.counters["scan_s"] = Median(scans);
    state.counters["load_s"] = Median(loads);
    state.counters["decode_s"] = Median(decodes);
    state.counters["over_load"] = Median(overLoad);
    state.counters["over_decode"] = Median(overDecode);
    state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
    Report(state, sizes);
}

// One run of tavrino-scan on a file that is mostly one value: only its peak memory counts.
void MeasureLargeValue(benchmark::State& state, const ToolSetup& setup, const std::string& file,
                       const Sizes& sizes) {
    std::size_t peak = 0;
    for (auto _ : state) {
        const ProcessRun scan = RunProcess({setup.scan, file});
        if (!Ran(state, scan, "tavrino-scan")) {
            return;
        }
        state.SetIterationTime(scan.seconds);
        peak = std::max(peak, scan.peakBytes);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
    Report(state, sizes);
}

// Each import starts from the prefix as Wine made it; the time that takes is not the import's.
void MeasureWineImport(benchmark::State& state, const std::string& file, const Sizes& sizes) {
    for (auto _ : state) {
        UseFreshWinePrefix();
        const ProcessRun run = RunProcess({"wine", "reg", "import", WindowsPath(file)});
        if (!Ran(state, run, "wine reg import")) {
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    Report(state, sizes);
}

// Without UseManualTime the times set by the measuring functions would not count. The fixed number
// of iterations keeps the library from choosing one itself by running the programs again.
template <class Measure> void Register(const std::string& name, int iterations, Measure measure) {
    benchmark::RegisterBenchmark(name.c_str(), measure)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

// Every format reads the same registry: what differs is only what it prints.
void RegisterOutputFormats(const ToolSetup& setup, const ExportFiles& lines, const Sizes& bytes,
                           std::size_t instances, int runs) {
    for (const OutputFormat& output : kOutputFormats) {
        // A copy, so that the option of one format does not carry over to the next.
        ExportFiles files = lines;
        files.output = {output.option};
        Register(OutputFormatName(output, instances), runs,
                 [setup, files, bytes](benchmark::State& state) {
                     MeasureScan(state, setup, files, bytes);
                 });
    }
}

} // namespace

const OutputFormat kOutputFormats[4] = {{"json", "--format=json"},
                                        {"jsonl", "--format=jsonl"},
                                        {"csv", "--format=csv"},
                                        {"verbose", "--verbose"}};

// Gives names such as Output/json/1000. Registration and table both use it, so they agree on the
// name.
std::string OutputFormatName(const OutputFormat& output, std::size_t instances) {
    return "Output/" + std::string(output.name) + "/" + std::to_string(instances);
}

void RegisterLargeValueBenchmarks(const ToolSetup& setup) {
    std::filesystem::create_directories(setup.exports);
    for (LargeValueKind kind : kLargeValueKinds) {
        const std::string file = setup.exports + "/large-" + LargeValueName(kind) + ".reg";
        // A file from an earlier run is used again if it is large enough. Only its presence and
        // size are checked, so after a change to what the writer puts out the old files have to be
        // deleted.
        if (!std::filesystem::exists(file) ||
            std::filesystem::file_size(file) < kLargeValueFileBytes) {
            std::ofstream out(file, std::ios::binary);
            WriteLargeValueExport(out, kind, kLargeValueFileBytes);
        }
        const double bytes = static_cast<double>(std::filesystem::file_size(file));
        Register("LargeValue/" + std::string(LargeValueName(kind)), 1,
                 [setup, file, bytes](benchmark::State& state) {
                     // There is no separate UTF-16 export here, so both sizes are the file's own.
                     MeasureLargeValue(state, setup, file, Sizes{bytes, bytes});
                 });
    }
}

// Gives names such as Scan/utf16/1000.
std::string ToolName(const std::string& what, ExportFormat format, std::size_t instances) {
    return what + "/" + FormatName(format) + "/" + std::to_string(instances);
}

void RegisterToolBenchmarks(const ToolSetup& setup, const std::vector<std::size_t>& sizes) {
    for (std::size_t instances : sizes) {
        const std::string utf16 = WriteExport(setup, ExportFormat::kUtf16, instances);
        const std::string regedit4 = WriteExport(setup, ExportFormat::kRegedit4, instances);
        const double utf16Bytes = static_cast<double>(std::filesystem::file_size(utf16));
        // Five at the most instances too: a fresh large page's cost varies from run to run
        // in a virtual machine, whose host may have taken the free pages back.
        const int runs = instances <= 10000 ? 9 : 5;
        for (ExportFormat format : {ExportFormat::kRegedit4, ExportFormat::kUtf16}) {
            const std::string file = format == ExportFormat::kUtf16 ? utf16 : regedit4;
            const Sizes bytes{static_cast<double>(std::filesystem::file_size(file)), utf16Bytes};
            const ExportFiles files{file, utf16, {}};
            Register(ToolName("Scan", format, instances), runs,
                     [setup, files, bytes](benchmark::State& state) {
                         MeasureScan(state, setup, files, bytes);
                     });
            if (format == ExportFormat::kUtf16) {
                RegisterOutputFormats(setup, files, bytes, instances, runs);
            }
            if (setup.wine) {
                Register(ToolName("WineImport", format, instances), instances <= 10000 ? 2 : 1,
                         [file, bytes](benchmark::State& state) {
                             MeasureWineImport(state, file, bytes);
                         });
            }
        }
    }
}
