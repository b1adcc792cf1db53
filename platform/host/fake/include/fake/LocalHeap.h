// Test side of the LocalAlloc stand-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fake {

// Blocks that LocalAlloc handed out and LocalFree has not taken back. Reset does not free
// them: a leak stays visible to the sanitizer.
std::size_t LiveLocalAllocations();
// The blocks LocalFree took back since the last Reset, in the order it took them.
std::vector<std::uintptr_t> FreedLocalBlocks();
// The nth LocalAlloc from now (1: the next one) returns null.
void FailLocalAlloc(int nth);

} // namespace fake
