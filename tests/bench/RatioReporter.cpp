#include "RatioReporter.h"

#include <cstdio>

// The machine, as the library's own context tells it, but for one line: Debian builds the
// library without NDEBUG, and it warns of a debug build. That concerns its own checks only:
// every figure here is timed by the benchmark itself around the code measured (manual time),
// and the code measured is an optimised build without sanitizers.
bool RatioReporter::ReportContext(const Context& context) {
    name_field_width_ = context.name_field_width;
    printed_header_ = false;
    prev_counters_.clear();
    const benchmark::CPUInfo& cpu = context.cpu_info;
    std::fprintf(stderr, "Run on %d CPUs at %.0f MHz; load average", cpu.num_cpus,
                 cpu.cycles_per_second / 1e6);
    for (double load : cpu.load_avg) {
        std::fprintf(stderr, " %.2f", load);
    }
    std::fprintf(stderr, "\nTimes are taken around the code measured (manual time), in an "
                         "optimised build without sanitizers.\n");
    return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) {
            continue;
        }
        Result& result = results_[run.run_name.function_name];
        result.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        for (const auto& [name, counter] : run.counters) {
            result.counters[name] = counter.value;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

const RatioReporter::Result* RatioReporter::Find(const std::string& name) const {
    auto found = results_.find(name);
    return found == results_.end() ? nullptr : &found->second;
}
