#include "FreshPages.h"

#include <new>

namespace engine {

// Windows has no such advice for memory of the heap: its pages come at their first write.
void PrepareFreshPages(void*, std::size_t) {}

// Large pages need a privilege that programs are not given: the memory is the heap's.
void* NewLargePage() {
    return ::operator new(kLargePageBytes);
}

void DeleteLargePage(void* memory) {
    ::operator delete(memory);
}

} // namespace engine
