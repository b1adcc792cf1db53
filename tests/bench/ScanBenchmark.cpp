// What a port scan costs: the time of one Enumerate, and as counters the registry calls it
// made against those its algorithm must make on that registry, and its allocations.
//   tavrino_scan_bench [--registry=FILE.reg] [benchmark options]
#include "RequiredCalls.h"
#include "SyntheticDevice.h"

#include "fake/CallLog.h"
#include "fake/RegFile.h"
#include "ports/PortList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using BuildRegistry = std::function<void()>;

RegistryCalls CallsMade() {
    RegistryCalls calls;
    calls.open = fake::CountCalls("RegOpenKeyExW");
    calls.enumerate = fake::CountCalls("RegEnumKeyExW");
    calls.query = fake::CountCalls("RegQueryValueExW");
    calls.close = fake::CountCalls("RegCloseKey");
    return calls;
}

void Compare(std::string& label, const char* function, int made, int required) {
    if (made != required) {
        label += std::string(label.empty() ? "" : ", ") + function + " " + std::to_string(made) +
                 " of " + std::to_string(required);
    }
}

// Empty when the scan made exactly the calls it must.
std::string Differences(const RegistryCalls& made, const RegistryCalls& required) {
    std::string label;
    Compare(label, "open", made.open, required.open);
    Compare(label, "enumerate", made.enumerate, required.enumerate);
    Compare(label, "query", made.query, required.query);
    Compare(label, "close", made.close, required.close);
    return label;
}

// The call log only grows, and only a Reset, which also empties the registry, starts it
// again: so each scan gets its registry built afresh, outside the timed part.
void MeasureScans(benchmark::State& state, const BuildRegistry& build) {
    fake::Reset();
    build();
    const RegistryCalls required = RequiredCalls();
    UINT ports = 0;
    RegistryCalls made;
    int allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fake::Reset();
        build();
        PortList list;
        state.ResumeTiming();
        ports = list.Enumerate();
        state.PauseTiming();
        made = CallsMade();
        allocations = fake::CountCalls("LocalAlloc");
        list.Clear();
        state.ResumeTiming();
    }
    fake::Reset();
    state.counters["ports"] = ports;
    state.counters["reg_calls"] = made.Total();
    state.counters["reg_needed"] = required.Total();
    state.counters["local_allocs"] = allocations;
    state.SetLabel(Differences(made, required));
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A registry export, loaded anew for each scan; skipped with a message when it cannot be.
void RegisterExport(const std::string& name, const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        std::fprintf(stderr, "skipping %s: no file at %s\n", name.c_str(), path.c_str());
        return;
    }
    fake::Reset();
    if (const std::optional<fake::RegFileError> error = fake::LoadRegText(*text, path)) {
        std::fprintf(stderr, "skipping %s: %s\n", name.c_str(), error->ToString().c_str());
        return;
    }
    const BuildRegistry build = [text, path] { fake::LoadRegText(*text, path); };
    benchmark::RegisterBenchmark(("Enumerate/" + name).c_str(), [build](benchmark::State& state) {
        MeasureScans(state, build);
    })->Unit(benchmark::kMicrosecond);
}

void RegisterScans(const std::string& deviceExport) {
    benchmark::RegisterBenchmark(
        "Enumerate/synthetic",
        [](benchmark::State& state) {
            const std::size_t instances = static_cast<std::size_t>(state.range(0));
            MeasureScans(state, [instances] { BuildSyntheticDevice(instances); });
        })
        ->Arg(8)
        ->Arg(64)
        ->Arg(512)
        ->Arg(4096)
        ->Unit(benchmark::kMicrosecond);
    RegisterExport("sample-device", TAVRINO_SOURCE_DIR "/tests/fixtures/sample-device.reg");
    RegisterExport("device-registry", deviceExport);
}

} // namespace

int main(int argc, char** argv) {
    std::string deviceExport = TAVRINO_SHARED_FIXTURES "/device-registry.reg";
    const std::string flag = "--registry=";
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.compare(0, flag.size(), flag) == 0) {
            deviceExport = argument.substr(flag.size());
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    RegisterScans(deviceExport);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
