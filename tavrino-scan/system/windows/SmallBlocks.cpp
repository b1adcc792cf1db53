// The program's operator new and delete on Windows. Windows' heap takes several times as long
// as glibc's malloc for each small block (under Wine some 90 ns for a block and its free), and
// a load makes millions of them: blocks up to 256 bytes come from size classes of our own,
// carved from 64 KiB chunks of the C heap and kept for reuse once freed. Larger blocks are
// the heap's. The program runs one thread. Each block has its class in the 8 bytes before it,
// which keep the heap's own 8-byte alignment.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

const std::size_t kHeader = 8;
const std::size_t kGrain = 8;
const std::size_t kLargest = 256;
const std::size_t kChunk = 64 * 1024;
const std::size_t kLarge = 0; // the class of a block of the heap's own

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeBlocks[kLargest / kGrain + 1];
char* chunkAt = nullptr;
char* chunkEnd = nullptr;

std::size_t& ClassOf(char* block) {
    return *reinterpret_cast<std::size_t*>(block);
}

// A block of the class from its free list, else from the chunk; nullptr without memory.
char* SmallBlock(std::size_t blockClass) {
    if (FreeBlock* reused = freeBlocks[blockClass]) {
        freeBlocks[blockClass] = reused->next;
        return reinterpret_cast<char*>(reused);
    }
    const std::size_t bytes = kHeader + blockClass * kGrain;
    if (static_cast<std::size_t>(chunkEnd - chunkAt) < bytes) {
        chunkAt = static_cast<char*>(std::malloc(kChunk));
        chunkEnd = chunkAt ? chunkAt + kChunk : nullptr;
        if (!chunkAt) {
            return nullptr;
        }
    }
    char* block = chunkAt;
    chunkAt += bytes;
    return block;
}

void* Allocate(std::size_t size) noexcept {
    if (size > kLargest) {
        char* block =
            size < SIZE_MAX - kHeader ? static_cast<char*>(std::malloc(kHeader + size)) : nullptr;
        if (!block) {
            return nullptr;
        }
        ClassOf(block) = kLarge;
        return block + kHeader;
    }
    const std::size_t blockClass = size == 0 ? 1 : (size + kGrain - 1) / kGrain;
    char* block = SmallBlock(blockClass);
    if (!block) {
        return nullptr;
    }
    ClassOf(block) = blockClass;
    return block + kHeader;
}

void Release(void* pointer) noexcept {
    if (!pointer) {
        return;
    }
    char* block = static_cast<char*>(pointer) - kHeader;
    const std::size_t blockClass = ClassOf(block);
    if (blockClass == kLarge) {
        std::free(block);
        return;
    }
    FreeBlock* freed = reinterpret_cast<FreeBlock*>(block);
    freed->next = freeBlocks[blockClass];
    freeBlocks[blockClass] = freed;
}

void* AllocateOrThrow(std::size_t size) {
    if (void* pointer = Allocate(size)) {
        return pointer;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer) noexcept {
    Release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    Release(pointer);
}
