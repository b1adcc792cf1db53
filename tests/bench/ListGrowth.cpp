/*
 * Times the filling and emptying of a PortList with no registry involved, so that the cost of the
 * list's growth can be told from the rest of a scan. ListedPorts turns a number of instances into
 * the number of entries, and each iteration fills a new list with that many.
 */
#include "ListGrowth.h"

#include "Median.h"

#include "ports/PortList.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Names as long as the export's: "COM123456:" and a description.
double FillAndEmpty(std::size_t entries) {
    PortList list;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < entries; ++i) {
        PortEntry* entry = PortEntry::Make(u"COM123456:", u"Serial Cable");
        if (!entry) {
            return 0;
        }
        list.Add(entry);
    }
    // Inside the timed span, unlike in the Enumerate benchmark: emptying is part of the figure.
    list.Clear();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(benchmark::State& state, std::size_t instances) {
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(FillAndEmpty(ListedPorts(instances)));
        state.SetIterationTime(seconds.back());
    }
    state.counters["list_s"] = Median(seconds);
}

} // namespace

// Kinds 0 to 4 of every 8 instances are named COM (SyntheticExport.cpp), and one Bluetooth port
// comes with every 8.
std::size_t ListedPorts(std::size_t instances) {
    // Whole groups of 8 first, then the kinds of the unfinished group, which brings no Bluetooth
    // port. For 100 instances, 12 groups give 60 + 12 = 72, and the 4 left over are kinds 0 to 3,
    // so 76.
    std::size_t ports = instances / 8 * 5 + instances / 8;
    for (std::size_t kind = 0; kind < instances % 8; ++kind) {
        ports += kind <= 4 ? 1 : 0;
    }
    return ports;
}

std::string ListGrowthName(std::size_t instances) {
    return "ListGrowth/" + std::to_string(instances);
}

// Both iteration counts are odd, so the median is the time of an actual run.
void RegisterListGrowthBenchmarks(const std::vector<std::size_t>& sizes) {
    for (std::size_t instances : sizes) {
        benchmark::RegisterBenchmark(
            ListGrowthName(instances).c_str(),
            [instances](benchmark::State& state) { Measure(state, instances); })
            ->UseManualTime()
            ->Iterations(instances <= 100000 ? 5 : 3)
            ->Unit(benchmark::kMillisecond);
    }
}
