/*
 * Times PortList's Enumerate against two barer versions of its registry calls, all in this process
 * and on the same loaded export. Each registered benchmark carries its export's text, and
 * UseRegistry loads it when the benchmark runs, since the process has one registry that all of
 * them share. Scans runs one variant at a time and keeps the port count each found.
 * MeasureEnumerate rotates the variants, compares their counts and turns the times into counters.
 */
#include "EnumerateBenchmark.h"

#include "BareScan.h"
#include "SyntheticExport.h"

#include "engine/RegFile.h"
#include "engine/Registry.h"
#include "ports/PortList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <stdexcept>
#include <vector>

namespace {

// The three scans measured, each one run of it.
enum Scan { kEnumerate, kBare, kCallsAlone, kScans };

// Works on a copy, since sorting reorders it. An even count gives the mean of the middle two: 1,
// 2, 4, 9 give 3. There must be at least one value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class Scans {
public:
    double Run(Scan scan) {
        const auto start = std::chrono::steady_clock::now();
        switch (scan) {
        case kEnumerate:
            listed_ = static_cast<int>(list_.Enumerate());
            break;
        case kBare:
            bare_ = BareScan();
            break;
        default:
            alone_ = CallsAlone();
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        // Cleared after the clock stops, so emptying the list is not counted and the next
        // Enumerate starts from an empty one.
        list_.Clear();
        return std::chrono::duration<double>(end - start).count();
    }
    // Compares the latest count of each variant, so it means something once all three have run,
    // which one iteration ensures.
    bool Agree() const { return listed_ == bare_.ports && listed_ == alone_.ports; }
    const BareScanResult& Bare() const { return bare_; }

private:
    PortList list_;
    int listed_ = 0;
    BareScanResult bare_;
    BareScanResult alone_;
};

// The registry of the export last asked for, loaded once for all its runs. The heap is
// consolidated first, so that a registry is laid out alike whatever ran before it.
void UseRegistry(const std::string& name, const std::string& text) {
    // The library may call a benchmark function several times while it settles the number of
    // iterations; this spares a reload each time. Only the name is compared, so one name must
    // stand for one text.
    static std::string loaded;
    if (loaded == name) {
        return;
    }
    engine::ClearRegistry();
    malloc_trim(0);
    if (engine::LoadRegText(text, name)) {
        throw std::runtime_error(name + " does not load");
    }
    loaded = name;
}

// Each iteration runs the three scans, which take turns to go first; the figures are medians,
// and the ratios those of the runs of one iteration.
void MeasureEnumerate(benchmark::State& state, const std::string& name, const std::string& text,
                      std::size_t instances) {
    UseRegistry(name, text);
    Scans scans;
    std::vector<double> seconds[kScans];
    std::vector<double> overBare;
    std::vector<double> overAlone;
    int first = 0;
    for (auto _ : state) {
        double run[kScans];
        for (int i = 0; i < kScans; ++i) {
            // With first at 1 the order is kBare, kCallsAlone, kEnumerate; the next iteration
            // starts with kCallsAlone. No variant always meets the caches as another left them.
            const Scan scan = static_cast<Scan>((first + i) % kScans);
            run[scan] = scans.Run(scan);
            seconds[scan].push_back(run[scan]);
        }
        // Only Enumerate's time counts towards the minimum time, so the benchmark takes longer by
        // the clock than that minimum.
        state.SetIterationTime(run[kEnumerate]);
        // Dividing within one iteration lets a slow spell of the machine weigh on both sides. The
        // median of these ratios need not equal the ratio of the two medians.
        overBare.push_back(run[kEnumerate] / run[kBare]);
        overAlone.push_back(run[kEnumerate] / run[kCallsAlone]);
        first = (first + 1) % kScans;
    }
    if (!scans.Agree()) {
        state.SkipWithError("Enumerate and the bare scans found different ports");
        return;
    }
    state.counters["enumerate_us"] = Median(seconds[kEnumerate]) * 1e6;
    state.counters["bare_us"] = Median(seconds[kBare]) * 1e6;
    state.counters["alone_us"] = Median(seconds[kCallsAlone]) * 1e6;
    state.counters["ratio"] = Median(overBare);
    state.counters["over_alone"] = Median(overAlone);
    // Seconds to nanoseconds for each instance: 0.002 s over 10000 instances is 200 ns.
    state.counters["ns_per_instance"] =
        Median(seconds[kEnumerate]) / static_cast<double>(instances) * 1e9;
    state.counters["ports"] = scans.Bare().ports;
    state.counters["reg_calls"] = scans.Bare().calls.Total();
}

} // namespace

std::string EnumerateName(std::size_t instances) {
    return "Enumerate/" + std::to_string(instances);
}

// Name and text are copied into the lambda, which runs long after the caller's strings are gone.
void Register(const std::string& name, const std::string& text, std::size_t instances) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [name, text, instances](benchmark::State& state) {
                                     MeasureEnumerate(state, name, text, instances);
                                 })
        ->UseManualTime()
        ->MinTime(2.0)
        ->Unit(benchmark::kMicrosecond);
}

void RegisterEnumerateBenchmarks(const std::vector<std::size_t>& sizes) {
    for (std::size_t instances : sizes) {
        Register(EnumerateName(instances), SyntheticExport(instances, ExportFormat::kRegedit4),
                 instances);
    }
}

void RegisterEnumerateExport(const std::string& name, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // A trial load, so that an export that cannot load is reported here and not in the middle of
    // the run. It replaces the registry without changing the name UseRegistry remembers, so
    // registering has to come before the benchmarks run.
    engine::ClearRegistry();
    if (const std::optional<engine::RegFileError> error =
            file ? engine::LoadRegText(text, path) : std::nullopt) {
        std::fprintf(stderr, "skipping %s: %s\n", name.c_str(), error->ToString().c_str());
        return;
    }
    if (!file) {
        std::fprintf(stderr, "skipping %s: no file at %s\n", name.c_str(), path.c_str());
        return;
    }
    // The number of instances is not counted for a real export; with 1, ns_per_instance is the
    // time of the whole Enumerate.
    Register("Enumerate/" + name, text, 1);
}
