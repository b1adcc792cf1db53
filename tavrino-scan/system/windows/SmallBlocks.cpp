// The program's operator new and delete on Windows. Windows' heap takes several times as long
// as glibc's malloc for each small block (under Wine some 90 ns for a block and its free), and
// a load makes millions of them: small blocks come from size classes of their own
// (engine/SizeClassBlocks.h), carved from spans of the C heap; larger ones are malloc's own. The
// program runs one thread.
#include "engine/SizeClassBlocks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

struct CHeap {
    static void* Get(std::size_t bytes) { return std::malloc(bytes); }
    static void Put(void* block) { std::free(block); }
    static void Fresh(void*, std::size_t) {}
};

engine::SizeClassBlocks<CHeap> blocks;

void* Allocate(std::size_t size) noexcept {
    return blocks.Allocate(size);
}

void Release(void* pointer) noexcept {
    blocks.Release(pointer);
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
