// Small blocks from size classes of their own, for allocators that a program calls millions of
// times with small sizes, where a system heap takes far longer for each: blocks up to 256
// bytes are carved from 64 KiB chunks and kept for reuse once freed; larger ones are the
// source's. Each block has its class in the 8 bytes before it, which keep the source's 8-byte
// alignment. For one thread.
//
// Source gives `static void* Get(std::size_t bytes)` (null without memory), `static void
// Put(void* block)` and `static void Fresh(void* chunk, std::size_t bytes)`, told of each new
// chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

template <class Source> class SizeClassBlocks {
public:
    // Constant, so that an allocator of the program's start may use it before anything runs.
    constexpr SizeClassBlocks() noexcept = default;

    // Null without memory.
    void* Allocate(std::size_t bytes) noexcept {
        const std::size_t blockClass =
            bytes > kLargest ? kLarge : (bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain);
        char* block = nullptr;
        if (blockClass != kLarge) {
            block = SmallBlock(blockClass);
        } else if (bytes < SIZE_MAX - kHeader) {
            // Past the largest class before it is rounded, so that no size wraps to a small one.
            block = static_cast<char*>(Source::Get(kHeader + bytes));
        }
        if (!block) {
            return nullptr;
        }
        ClassOf(block) = blockClass;
        return block + kHeader;
    }

    void Release(void* memory) noexcept {
        if (!memory) {
            return;
        }
        char* block = static_cast<char*>(memory) - kHeader;
        const std::size_t blockClass = ClassOf(block);
        if (blockClass == kLarge) {
            Source::Put(block);
            return;
        }
        FreeBlock* freed = reinterpret_cast<FreeBlock*>(block);
        freed->next = free_[blockClass];
        free_[blockClass] = freed;
    }

    static const std::size_t kHeader = 8;

private:
    static const std::size_t kGrain = 8;
    static const std::size_t kLargest = 256;
    static const std::size_t kChunk = 64 * 1024 - 32;
    static const std::size_t kLarge = 0; // the class of a block of the source's own

    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t& ClassOf(char* block) { return *reinterpret_cast<std::size_t*>(block); }

    // A block of the class from its free list, else from the chunk; null without memory.
    char* SmallBlock(std::size_t blockClass) noexcept {
        if (FreeBlock* reused = free_[blockClass]) {
            free_[blockClass] = reused->next;
            return reinterpret_cast<char*>(reused);
        }
        const std::size_t bytes = kHeader + blockClass * kGrain;
        if (static_cast<std::size_t>(end_ - at_) < bytes) {
            char* chunk = static_cast<char*>(Source::Get(kChunk));
            if (!chunk) {
                return nullptr;
            }
            Source::Fresh(chunk, kChunk);
            // Each chunk holds the last one's address first: all stay reachable, as a leak
            // check sees them, however many the program keeps.
            std::memcpy(chunk, &lastChunk_, sizeof lastChunk_);
            lastChunk_ = chunk;
            at_ = chunk + kHeader;
            end_ = chunk + kChunk;
        }
        char* block = at_;
        at_ += bytes;
        return block;
    }

    FreeBlock* free_[kLargest / kGrain + 1] = {};
    char* lastChunk_ = nullptr;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

} // namespace engine
