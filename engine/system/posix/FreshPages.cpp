#include "FreshPages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

// Linux backs a range with large pages when it is aligned to one and advised so; elsewhere,
// as in a browser's memory, an alignment this large would only waste what it skips.
#if defined(__linux__) && defined(MADV_HUGEPAGE)
const std::size_t kAlignment = kLargePageBytes;
#else
const std::size_t kAlignment = alignof(std::max_align_t);
#endif

} // namespace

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

// A kernel that gives no large pages, or has none free, backs the range with small ones.
void* NewLargePage() {
    void* memory = ::operator new(kLargePageBytes, std::align_val_t(kAlignment));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(memory, kLargePageBytes, MADV_HUGEPAGE);
#endif
    PrepareFreshPages(memory, kLargePageBytes);
    return memory;
}

void DeleteLargePage(void* memory) {
    ::operator delete(memory, std::align_val_t(kAlignment));
}

} // namespace engine
