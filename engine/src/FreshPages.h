// Memory just allocated, as the system hands it out: its pages come one fault at a time, as
// they are first written, unless asked for at once.
#pragma once

#include <cstddef>

namespace engine {

// Asks the system to make the pages of the memory ready now, in one step: a hint, which may do
// nothing, and changes nothing the memory holds.
void PrepareFreshPages(void* memory, std::size_t bytes);

} // namespace engine
