// The program's port list on its own: the growth the program defines for it, which copies the
// list at each step of 1,024 entries, is the one cost of a scan that grows faster than the
// registry, and is measured apart.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The ports a scan of the synthetic device's export with that many instances lists.
std::size_t ListedPorts(std::size_t instances);

// "ListGrowth/<instances>": a PortList filled with as many entries as that export's scan lists,
// one Add at a time as the scan adds them, then emptied; "list_s", the median of its time.
void RegisterListGrowthBenchmarks(const std::vector<std::size_t>& sizes);

std::string ListGrowthName(std::size_t instances);
