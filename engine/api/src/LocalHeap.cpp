// LocalAlloc and LocalFree of a program on the engine, recording nothing. The port scan takes a
// few small blocks for each port and gives most back at once, which costs the C heap far more
// than the scan's own work: blocks up to 256 bytes come from size classes of their own, carved
// from 64 KiB chunks of the program's operator new, their pages asked for at once, and kept for
// reuse once freed. Larger ones are operator new's. Each block has its class in the 8 bytes
// before it. The program runs one thread.
#include "FreshPages.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

const std::size_t kHeader = 8;
const std::size_t kGrain = 8;
const std::size_t kLargest = 256;
const std::size_t kChunk = 64 * 1024 - 32;
const std::size_t kLarge = 0; // the class of a block of operator new's own

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeBlocks[kLargest / kGrain + 1];
char* lastChunk = nullptr;
char* chunkAt = nullptr;
char* chunkEnd = nullptr;

std::size_t& ClassOf(char* block) {
    return *reinterpret_cast<std::size_t*>(block);
}

// A block of the class from its free list, else from the chunk; null without memory.
char* SmallBlock(std::size_t blockClass) {
    if (FreeBlock* reused = freeBlocks[blockClass]) {
        freeBlocks[blockClass] = reused->next;
        return reinterpret_cast<char*>(reused);
    }
    const std::size_t bytes = kHeader + blockClass * kGrain;
    if (static_cast<std::size_t>(chunkEnd - chunkAt) < bytes) {
        char* chunk = static_cast<char*>(::operator new(kChunk, std::nothrow));
        if (!chunk) {
            return nullptr;
        }
        engine::PrepareFreshPages(chunk, kChunk);
        // Each chunk holds the last one's address first: all stay reachable, as a leak check
        // sees them, however many the program keeps.
        std::memcpy(chunk, &lastChunk, sizeof lastChunk);
        lastChunk = chunk;
        chunkAt = chunk + kHeader;
        chunkEnd = chunk + kChunk;
    }
    char* block = chunkAt;
    chunkAt += bytes;
    return block;
}

std::size_t ClassFor(std::size_t bytes) {
    return bytes > kLargest ? kLarge : (bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain);
}

// With its class written before it; null without memory.
char* Block(std::size_t blockClass, std::size_t bytes) {
    char* block = nullptr;
    if (blockClass != kLarge) {
        block = SmallBlock(blockClass);
    } else if (bytes < SIZE_MAX - kHeader) {
        block = static_cast<char*>(::operator new(kHeader + bytes, std::nothrow));
    }
    if (block) {
        ClassOf(block) = blockClass;
    }
    return block;
}

} // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    char* block = Block(ClassFor(bytes), bytes);
    if (!block) {
        return NULL;
    }
    if (flags & LMEM_ZEROINIT) {
        std::memset(block + kHeader, 0, bytes);
    }
    return block + kHeader;
}

HLOCAL LocalFree(HLOCAL memory) {
    if (!memory) {
        return NULL;
    }
    char* block = static_cast<char*>(memory) - kHeader;
    const std::size_t blockClass = ClassOf(block);
    if (blockClass == kLarge) {
        ::operator delete(block);
        return NULL;
    }
    FreeBlock* freed = reinterpret_cast<FreeBlock*>(block);
    freed->next = freeBlocks[blockClass];
    freeBlocks[blockClass] = freed;
    return NULL;
}
