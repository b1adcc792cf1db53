// Small blocks from size classes of their own, for allocators that a program calls millions of
// times with small sizes, where a system heap takes far longer for each: blocks up to 256
// bytes are carved from frames of 16 KiB and kept for reuse once freed; larger ones are the
// source's, handed out as it gives them. A small block carries nothing of its own: its frame,
// aligned to its size, holds blocks of one class and that class at its start, and a map of the
// frames tells a small block from one of the source's without touching the block. Blocks are
// 8-byte aligned. For one thread.
//
// Source gives `static void* Get(std::size_t bytes)` (null without memory), `static void
// Put(void* block)` and `static void Fresh(void* frame, std::size_t bytes)`, told of each frame
// as a class takes it, so that no page is asked for before some class needs it.
#pragma once

#include <climits>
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
        if (bytes > kLargest) {
            return Source::Get(bytes);
        }
        const std::size_t blockClass = bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain;
        const std::size_t size = blockClass * kGrain;
        if (FreeBlock* reused = free_[blockClass]) {
            free_[blockClass] = reused->next;
            return reused;
        }
        if (static_cast<std::size_t>(end_[blockClass] - at_[blockClass]) < size &&
            !TakeFrame(blockClass)) {
            // A block of the source's own is told apart as well as any large one.
            return Source::Get(size);
        }
        char* block = at_[blockClass];
        at_[blockClass] += size;
        return block;
    }

    void Release(void* memory) noexcept {
        if (!memory) {
            return;
        }
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(memory);
        if (!IsFrame(address >> kFrameShift)) {
            Source::Put(memory);
            return;
        }
        const FrameHeader* header =
            reinterpret_cast<const FrameHeader*>(address & ~std::uintptr_t(kFrame - 1));
        FreeBlock* freed = static_cast<FreeBlock*>(memory);
        freed->next = free_[header->blockClass];
        free_[header->blockClass] = freed;
    }

private:
    static const std::size_t kGrain = 8;
    static const std::size_t kLargest = 256;
    static const std::size_t kClasses = kLargest / kGrain + 1; // class 0 unused
    static const unsigned kFrameShift = 14;
    static const std::size_t kFrame = std::size_t(1) << kFrameShift;
    static const std::size_t kFrameHeader = 16;
    // One frame more than it holds whole, however the source aligns it.
    static const std::size_t kSpan = 17 * kFrame;

    // Addresses past 48 bits are never frames: no system in use hands them out, and the map's
    // top level stays small.
    static const unsigned kPointerBits = sizeof(void*) * CHAR_BIT;
    static const unsigned kAddressBits = kPointerBits < 48 ? kPointerBits : 48;
    static const unsigned kLeafShift = 17; // frames a leaf holds, one bit each: 16 KiB
    typedef std::uint32_t Word;
    static const unsigned kWordBits = 32;
    static const std::size_t kLeafBytes = (std::size_t(1) << kLeafShift) / CHAR_BIT;
    static const std::size_t kLeaves = std::size_t(1) << (kAddressBits - kFrameShift - kLeafShift);

    struct FreeBlock {
        FreeBlock* next;
    };

    struct FrameHeader {
        std::size_t blockClass;
        // In a span's first frame: the span before it, so that every span stays reachable, as
        // a leak check sees them, however many the program keeps.
        void* previousSpan;
    };
    static_assert(sizeof(FrameHeader) <= kFrameHeader, "a frame's header fits before its blocks");

    bool IsFrame(std::uintptr_t frame) const noexcept {
        const std::uintptr_t leaf = frame >> kLeafShift;
        if (leaf >= kLeaves || !leaves_[leaf]) {
            return false;
        }
        const std::size_t bit = frame & ((std::uintptr_t(1) << kLeafShift) - 1);
        return (leaves_[leaf][bit / kWordBits] >> (bit % kWordBits)) & 1;
    }

    // False without memory for its leaf: the frame is then left for a later try.
    bool RecordFrame(std::uintptr_t frame) noexcept {
        const std::uintptr_t leaf = frame >> kLeafShift;
        if (leaf >= kLeaves) {
            return false;
        }
        if (!leaves_[leaf]) {
            Word* bits = static_cast<Word*>(Source::Get(kLeafBytes));
            if (!bits) {
                return false;
            }
            std::memset(bits, 0, kLeafBytes);
            leaves_[leaf] = bits;
        }
        const std::size_t bit = frame & ((std::uintptr_t(1) << kLeafShift) - 1);
        leaves_[leaf][bit / kWordBits] |= Word(1) << (bit % kWordBits);
        return true;
    }

    // The class's next frame, from the span, else from a new one; false without memory.
    bool TakeFrame(std::size_t blockClass) noexcept {
        if (nextFrame_ == framesEnd_ && !TakeSpan()) {
            return false;
        }
        if (!RecordFrame(reinterpret_cast<std::uintptr_t>(nextFrame_) >> kFrameShift)) {
            return false;
        }
        char* frame = nextFrame_;
        nextFrame_ += kFrame;
        Source::Fresh(frame, kFrame);
        reinterpret_cast<FrameHeader*>(frame)->blockClass = blockClass;
        at_[blockClass] = frame + kFrameHeader;
        end_[blockClass] = frame + kFrame;
        return true;
    }

    // Only the frames wholly inside the span are used, so that no frame holds memory of anyone
    // else's.
    bool TakeSpan() noexcept {
        char* span = static_cast<char*>(Source::Get(kSpan));
        if (!span) {
            return false;
        }
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(span);
        const std::size_t skipped = (kFrame - start % kFrame) % kFrame;
        const std::size_t frames = (kSpan - skipped) / kFrame;
        nextFrame_ = span + skipped;
        framesEnd_ = nextFrame_ + frames * kFrame;
        reinterpret_cast<FrameHeader*>(nextFrame_)->previousSpan = lastSpan_;
        lastSpan_ = span;
        return true;
    }

    FreeBlock* free_[kClasses] = {};
    char* at_[kClasses] = {};
    char* end_[kClasses] = {};
    char* nextFrame_ = nullptr;
    char* framesEnd_ = nullptr;
    void* lastSpan_ = nullptr;
    Word* leaves_[kLeaves] = {};
};

} // namespace engine
