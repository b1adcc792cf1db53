// Memory just allocated, as the system hands it out: its pages come one fault at a time, as
// they are first written, unless asked for at once.
#pragma once

#include <cstddef>

namespace engine {

// Asks the system to make the pages of the memory ready now, in one step: a hint, which may do
// nothing, and changes nothing the memory holds.
void PrepareFreshPages(void* memory, std::size_t bytes);

// A large page's worth of memory, ready: aligned to a large page and backed by one where the
// system has them, which spares the faults of its small pages and the misses of their
// translations for memory read all over, as a large registry is. Throws std::bad_alloc.
void* NewLargePage();
void DeleteLargePage(void* memory);
const std::size_t kLargePageBytes = 2 * 1024 * 1024;

} // namespace engine
