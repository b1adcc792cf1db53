// The console report, with every result kept for the ratios printed once all have run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double seconds = 0; // per iteration
        std::map<std::string, double> counters;
    };

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    // Null for a benchmark that did not run or failed.
    const Result* Find(const std::string& name) const;

private:
    std::map<std::string, Result> results_;
};
