// Test side of the LocalAlloc stand-in.
#pragma once

#include <cstddef>

namespace fake {

// Blocks that LocalAlloc handed out and LocalFree has not taken back. Reset does not free
// them: a leak stays visible to the sanitizer.
std::size_t LiveLocalAllocations();
// The nth LocalAlloc from now (1: the next one) returns null.
void FailLocalAlloc(int nth);

} // namespace fake
