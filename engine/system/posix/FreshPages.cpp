#include "FreshPages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

// Linux since 5.14 fills the page tables of a range at once; elsewhere, and on older kernels,
// which refuse the advice, the pages come at their first write as before.
void PrepareFreshPages(void* memory, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#else
    static_cast<void>(memory);
    static_cast<void>(bytes);
#endif
}

} // namespace engine
