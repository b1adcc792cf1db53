// The benchmarks of the port scan and of tavrino-scan, then the ratios their targets are set in.
//   tavrino_scan_bench [--scan=PATH --load-only=PATH --exports=DIR [--wine]
//                      [--scan-exe=PATH --empty-exe=PATH [--load-only-exe=PATH]]]
//                      [--tool-sizes=N,N...] [--wine-sizes=N,N...] [--registry=FILE.reg]
//                      [benchmark options]
// Without --scan only Enumerate is measured. --wine compares with Wine's `reg import`, in the
// prefix that WINEPREFIX names; --scan-exe runs tavrino-scan.exe there beside the Linux build,
// with Wine's start measured by the empty program --empty-exe and the load alone by
// --load-only-exe.
#include "EachBenchmark.h"
#include "EnumerateBenchmark.h"
#include "ListGrowth.h"
#include "Targets.h"
#include "ToolBenchmark.h"
#include "WineScanBenchmark.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Used both to register the benchmarks and to print their targets, so that the two cover the same
// sizes.
const std::vector<std::size_t> kEnumerateSizes = {100, 10000, 100000};

struct Options {
    ToolSetup tool;
    std::vector<std::size_t> toolSizes = {10000, 100000, 1000000};
    std::vector<std::size_t> wineSizes = {10000, 100000, 1000000};
    std::string deviceExport = TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";
};

// Splits at the commas: "10000,100000" gives two sizes, an empty list none. An item that does not
// start with a number makes std::stoul throw.
std::vector<std::size_t> Sizes(const std::string& list) {
    std::vector<std::size_t> sizes;
    std::istringstream in(list);
    for (std::string size; std::getline(in, size, ',');) {
        sizes.push_back(std::stoul(size));
    }
    return sizes;
}

// Takes our own options out of the arguments, leaving the library's.
Options TakeOptions(std::vector<char*>& arguments) {
    Options options;
    std::vector<char*> rest;
    for (char* argument : arguments) {
        const std::string text = argument;
        const std::size_t equals = text.find('=');
        const std::string name = text.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
        if (name == "--scan") {
            options.tool.scan = value;
        } else if (name == "--load-only") {
            options.tool.loadOnly = value;
        } else if (name == "--exports") {
            options.tool.exports = value;
        } else if (name == "--wine") {
            options.tool.wine = true;
        } else if (name == "--scan-exe") {
            options.tool.scanExe = value;
        } else if (name == "--empty-exe") {
            options.tool.emptyExe = value;
        } else if (name == "--load-only-exe") {
            options.tool.loadOnlyExe = value;
        } else if (name == "--wine-sizes") {
            options.wineSizes = Sizes(value);
        } else if (name == "--tool-sizes") {
            options.toolSizes = Sizes(value);
        } else if (name == "--registry") {
            options.deviceExport = value;
        } else {
            rest.push_back(argument);
        }
    }
    arguments = rest;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    Options options = TakeOptions(arguments);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    RegisterEnumerateBenchmarks(kEnumerateSizes);
    RegisterEnumerateExport("sample-device",
                            TAVRINO_SOURCE_DIR "/tests/fixtures/sample-device.reg");
    RegisterEnumerateExport("device-registry", options.deviceExport);
    const bool tool = !options.tool.scan.empty();
    if (tool) {
        RegisterToolBenchmarks(options.tool, options.toolSizes);
        RegisterListGrowthBenchmarks(options.toolSizes);
        RegisterLargeValueBenchmarks(options.tool);
        RegisterEachBenchmarks(options.tool, kEachFileCounts);
        RegisterWineScanBenchmarks(options.tool, options.wineSizes);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintEnumerateTargets(reporter, kEnumerateSizes, std::cout);
    if (tool) {
        PrintToolTargets(reporter, options.toolSizes, std::cout);
        PrintCostPerInstance(reporter, options.toolSizes, std::cout);
        PrintOutputFormatTargets(reporter, options.toolSizes, std::cout);
        PrintLargeValueTargets(reporter, std::cout);
        PrintEachTargets(reporter, kEachFileCounts, std::cout);
        PrintWineScanTargets(reporter, options.wineSizes, std::cout);
    }
    benchmark::Shutdown();
    return 0;
}
