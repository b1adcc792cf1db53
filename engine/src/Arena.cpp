#include "Arena.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace engine::registry {
namespace {

// A piece given back keeps the address of the next where its bytes were; the grain of 4 need
// not align it for a pointer.
void* NextOf(void* piece) {
    void* next;
    std::memcpy(&next, piece, sizeof next);
    return next;
}

void Link(void* piece, void* next) {
    std::memcpy(piece, &next, sizeof next);
}

} // namespace

void* Arena::Allocate(std::size_t bytes) {
    return bytes > kMostSmallBytes ? AllocateLarge(bytes) : AllocateSmall(Rounded(bytes));
}

void Arena::Free(void* piece, std::size_t bytes) {
    if (bytes > kMostSmallBytes) {
        FreeLarge(piece);
        return;
    }
    void*& list = free_[Rounded(bytes) / kFinestGrain];
    Link(piece, list);
    list = piece;
}

void* Arena::AllocateSmall(std::size_t bytes) {
    void*& list = free_[bytes / kFinestGrain];
    if (void* reused = list) {
        list = NextOf(reused);
        return reused;
    }
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        Block* block = static_cast<Block*>(::operator new(kBlockBytes));
        block->next = blocks_;
        blocks_ = block;
        next_ = reinterpret_cast<char*>(block) + sizeof(Block);
        end_ = reinterpret_cast<char*>(block) + kBlockBytes;
    }
    void* piece = next_;
    next_ += bytes;
    return piece;
}

void* Arena::AllocateLarge(std::size_t bytes) {
    if (bytes > SIZE_MAX - sizeof(Large)) {
        throw std::bad_alloc();
    }
    Large* large = static_cast<Large*>(::operator new(sizeof(Large) + bytes));
    large->previous = nullptr;
    large->next = large_;
    if (large_) {
        large_->previous = large;
    }
    large_ = large;
    return large + 1;
}

void Arena::FreeLarge(void* piece) {
    Large* large = static_cast<Large*>(piece) - 1;
    (large->previous ? large->previous->next : large_) = large->next;
    if (large->next) {
        large->next->previous = large->previous;
    }
    ::operator delete(large);
}

void Arena::ReleaseAll() {
    while (Block* block = blocks_) {
        blocks_ = block->next;
        ::operator delete(block);
    }
    while (Large* large = large_) {
        large_ = large->next;
        ::operator delete(large);
    }
    for (void*& list : free_) {
        list = nullptr;
    }
    next_ = end_ = nullptr;
}

Arena& RegistryArena() {
    static Arena* const arena = new Arena(8);
    return *arena;
}

Arena& ValueArena() {
    static Arena* const arena = new Arena(4);
    return *arena;
}

} // namespace engine::registry
