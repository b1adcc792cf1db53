// Enumerate against the bare scan: on synthetic registries of the given sizes, and on real
// exports.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// "Enumerate/<instances>": its time is Enumerate's. As counters, medians of runs side by side in
// the same iterations: "enumerate_us", "bare_us" (BareScan), "alone_us" (CallsAlone), "ratio"
// (Enumerate over BareScan), "over_alone" (Enumerate over CallsAlone), "ns_per_instance".
void RegisterEnumerateBenchmarks(const std::vector<std::size_t>& sizes);
// "Enumerate/<name>" on the registry of an export; skipped with a message when it cannot load.
void RegisterEnumerateExport(const std::string& name, const std::string& path);

std::string EnumerateName(std::size_t instances);
