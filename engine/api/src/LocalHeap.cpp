// LocalAlloc and LocalFree of a program on the engine, recording nothing. The port scan takes a
// few small blocks for each port and gives most back at once, which costs the C heap far more
// than the scan's own work: small blocks come from size classes of their own
// (engine/SizeClassBlocks.h), carved from spans of the program's operator new whose pages are
// asked for at once; larger ones are operator new's own. The program runs one thread.
#include "FreshPages.h"

#include "engine/SizeClassBlocks.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace {

struct OperatorNew {
    static void* Get(std::size_t bytes) { return ::operator new(bytes, std::nothrow); }
    static void Put(void* block) { ::operator delete(block); }
    static void Fresh(void* memory, std::size_t bytes) { engine::PrepareFreshPages(memory, bytes); }
};

engine::SizeClassBlocks<OperatorNew> localHeap;

} // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    void* memory = localHeap.Allocate(bytes);
    if (memory && (flags & LMEM_ZEROINIT)) {
        std::memset(memory, 0, bytes);
    }
    return memory;
}

HLOCAL LocalFree(HLOCAL memory) {
    localHeap.Release(memory);
    return NULL;
}
