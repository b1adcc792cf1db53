#include "FreshPages.h"

namespace engine {

// Windows has no such advice for memory of the heap: its pages come at their first write.
void PrepareFreshPages(void*, std::size_t) {}

} // namespace engine
