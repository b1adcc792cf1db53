// The registry's memory. Keys, names, values and their tables are carved from large blocks,
// so that each piece costs its own bytes and no heap header, and a registry emptied goes at
// once, block by block. A piece given back waits on a list of its size for the next piece of
// that size; a piece too large for a block's small share is the heap's own, linked so that it
// goes with the rest.
#pragma once

#include <cstddef>

namespace engine::registry {

class Arena {
public:
    // Pieces are aligned to, and take their room in steps of, the grain: 4 or 8 bytes.
    explicit Arena(std::size_t grain) : grain_(grain) {}
    ~Arena() { ReleaseAll(); }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // Throws std::bad_alloc.
    void* Allocate(std::size_t bytes);
    // A piece of Allocate(bytes), given back.
    void Free(void* piece, std::size_t bytes);
    // Every piece at once.
    void ReleaseAll();

    // Whether a piece of one size serves for the other as it is, and goes back as either.
    bool AlikePieces(std::size_t one, std::size_t other) const {
        if (one > kMostSmallBytes || other > kMostSmallBytes) {
            return one == other;
        }
        return Rounded(one) == Rounded(other);
    }

private:
    static const std::size_t kFinestGrain = 4;
    static const std::size_t kMostSmallBytes = 512;
    // A little under 64 KiB, so that the block and the heap's header fill 64 KiB.
    static const std::size_t kBlockBytes = 64 * 1024 - 32;

    struct Block {
        Block* next;
    };
    // Before each large piece.
    struct Large {
        Large* previous;
        Large* next;
    };

    // A piece given back holds the link to the next one of its size.
    std::size_t Rounded(std::size_t bytes) const {
        return bytes < sizeof(void*) ? sizeof(void*) : (bytes + grain_ - 1) & ~(grain_ - 1);
    }
    void* AllocateSmall(std::size_t bytes);
    void* AllocateLarge(std::size_t bytes);
    void FreeLarge(void* piece);

    const std::size_t grain_;
    void* free_[kMostSmallBytes / kFinestGrain + 1] = {};
    Block* blocks_ = nullptr;
    char* next_ = nullptr; // the rest of the newest block
    char* end_ = nullptr;
    Large* large_ = nullptr;
};

// The one registry's, never destroyed: they go with the process. Values, which hold no pointer,
// take their room in steps of 4 bytes; the rest in steps of 8.
Arena& RegistryArena();
Arena& ValueArena();

} // namespace engine::registry
