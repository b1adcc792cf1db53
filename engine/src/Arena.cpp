#include "Arena.h"

#include "FreshPages.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace engine::registry {
namespace {

// A piece given back keeps the address of the next where its bytes were; a plain piece's
// grain need not align it for a pointer.
void* NextOf(void* piece) {
    void* next;
    std::memcpy(&next, piece, sizeof next);
    return next;
}

void Link(void* piece, void* next) {
    std::memcpy(piece, &next, sizeof next);
}

} // namespace

void* Arena::Take(std::size_t bytes, std::size_t grain) {
    if (bytes > kMostSmallBytes) {
        return TakeLarge(bytes);
    }
    const std::size_t rounded = Rounded(bytes, grain);
    void*& list = FreeList(rounded, grain);
    if (void* reused = list) {
        list = NextOf(reused);
        return reused;
    }
    return Carve(rounded, grain);
}

void Arena::GiveBack(void* piece, std::size_t bytes, std::size_t grain) {
    if (bytes > kMostSmallBytes) {
        GiveBackLarge(piece);
        return;
    }
    void*& list = FreeList(Rounded(bytes, grain), grain);
    Link(piece, list);
    list = piece;
}

// From the newest block, aligned to the grain: plain pieces keep it at 4 bytes, a structure
// after them may pass over 4.
void* Arena::Carve(std::size_t bytes, std::size_t grain) {
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(next_);
    char* piece = next_ + (((at + grain - 1) & ~(grain - 1)) - at);
    if (!next_ || static_cast<std::size_t>(end_ - piece) < bytes) {
        AddBlock();
        piece = next_;
    }
    next_ = piece + bytes;
    return piece;
}

void Arena::AddBlock() {
    const bool largePage = blockCount_ >= kSmallBlocks;
    const std::size_t bytes = largePage ? kLargePageBytes : kSmallBlockBytes;
    Block* block = static_cast<Block*>(largePage ? NewLargePage() : ::operator new(bytes));
    if (!largePage) {
        PrepareFreshPages(block, bytes);
    }
    block->next = blocks_;
    block->largePage = largePage;
    blocks_ = block;
    ++blockCount_;
    next_ = reinterpret_cast<char*>(block + 1);
    end_ = reinterpret_cast<char*>(block) + bytes;
}

void* Arena::TakeLarge(std::size_t bytes) {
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

void Arena::GiveBackLarge(void* piece) {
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
        if (block->largePage) {
            DeleteLargePage(block);
        } else {
            ::operator delete(block);
        }
    }
    blockCount_ = 0;
    while (Large* large = large_) {
        large_ = large->next;
        ::operator delete(large);
    }
    for (void*& list : plainFree_) {
        list = nullptr;
    }
    for (void*& list : structureFree_) {
        list = nullptr;
    }
    next_ = end_ = nullptr;
}

Arena& RegistryArena() {
    static Arena* const arena = new Arena;
    return *arena;
}

} // namespace engine::registry
