// LocalAlloc and LocalFree: real heap memory, logged, and failing when a test says so.
#include "fake/LocalHeap.h"
#include "fake/CallLog.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

std::set<void*>& LiveBlocks() {
    static std::set<void*> blocks;
    return blocks;
}

std::vector<std::uintptr_t>& FreedBlocks() {
    static std::vector<std::uintptr_t> blocks;
    return blocks;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { FreedBlocks().clear(); });

} // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    if (fake::Called("LocalAlloc",
                     {fake::Hex(flags), fake::Dec(static_cast<std::int64_t>(bytes))})) {
        return NULL;
    }
    void* block = std::malloc(bytes ? bytes : 1);
    if (block && (flags & LMEM_ZEROINIT)) {
        std::memset(block, 0, bytes ? bytes : 1);
    }
    if (block) {
        LiveBlocks().insert(block);
    }
    return block;
}

HLOCAL LocalFree(HLOCAL memory) {
    fake::Called("LocalFree", {fake::Pointer(memory)});
    if (memory) {
        // Freeing what LocalAlloc did not hand out is a product fault: let the sanitizer see it.
        LiveBlocks().erase(memory);
        FreedBlocks().push_back(reinterpret_cast<std::uintptr_t>(memory));
        std::free(memory);
    }
    return NULL;
}

namespace fake {

std::vector<std::uintptr_t> FreedLocalBlocks() {
    return FreedBlocks();
}

std::size_t LiveLocalAllocations() {
    return LiveBlocks().size();
}

void FailLocalAlloc(int nth) {
    ScriptAnswer("LocalAlloc", nth, 0);
}

} // namespace fake
