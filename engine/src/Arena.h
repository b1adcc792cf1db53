// The registry's memory. Keys, names, values and their tables are carved from large blocks,
// so that each piece costs its own bytes and no heap header, a key's values lie beside it as
// a load makes them, and a registry emptied goes at once, block by block. A piece given back
// waits on a list of its size for the next piece of that size; a piece too large for a
// block's small share is the heap's own, linked so that it goes with the rest.
#pragma once

#include <cstddef>

namespace engine::registry {

class Arena {
public:
    Arena() = default;
    ~Arena() { ReleaseAll(); }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // Aligned for a pointer, in steps of 8 bytes; throws std::bad_alloc.
    void* Allocate(std::size_t bytes) { return Take(bytes, kStructureGrain); }
    void Free(void* piece, std::size_t bytes) { GiveBack(piece, bytes, kStructureGrain); }
    // For a piece that holds no pointer, only numbers of 32 bits and less: in steps of 4 bytes.
    void* AllocatePlain(std::size_t bytes) { return Take(bytes, kPlainGrain); }
    void FreePlain(void* piece, std::size_t bytes) { GiveBack(piece, bytes, kPlainGrain); }
    // Every piece at once.
    void ReleaseAll();

    // Whether a plain piece of one size serves for the other as it is, and goes back as either.
    static bool AlikePlainPieces(std::size_t one, std::size_t other) {
        if (one > kMostSmallBytes || other > kMostSmallBytes) {
            return one == other;
        }
        return Rounded(one, kPlainGrain) == Rounded(other, kPlainGrain);
    }

private:
    static const std::size_t kPlainGrain = 4;
    static const std::size_t kStructureGrain = 8;
    static const std::size_t kMostSmallBytes = 512;
    // A little under 256 KiB, so that the block and the heap's header fill 256 KiB: its pages
    // are asked for at once, and no more than a block is ever asked for ahead. A registry of
    // more than these few blocks takes its later blocks a large page each, which it fills as
    // well: the little ones keep a small registry small.
    static const std::size_t kSmallBlockBytes = 256 * 1024 - 32;
    static const std::size_t kSmallBlocks = 8;

    struct Block {
        Block* next;
        bool largePage;
    };
    // Before each large piece.
    struct Large {
        Large* previous;
        Large* next;
    };

    // A piece given back holds the link to the next one of its size.
    static std::size_t Rounded(std::size_t bytes, std::size_t grain) {
        return bytes < sizeof(void*) ? sizeof(void*) : (bytes + grain - 1) & ~(grain - 1);
    }
    void*& FreeList(std::size_t rounded, std::size_t grain) {
        return grain == kPlainGrain ? plainFree_[rounded / kPlainGrain]
                                    : structureFree_[rounded / kStructureGrain];
    }
    void* Take(std::size_t bytes, std::size_t grain);
    void GiveBack(void* piece, std::size_t bytes, std::size_t grain);
    void* Carve(std::size_t bytes, std::size_t grain);
    void AddBlock();
    void* TakeLarge(std::size_t bytes);
    void GiveBackLarge(void* piece);

    void* plainFree_[kMostSmallBytes / kPlainGrain + 1] = {};
    void* structureFree_[kMostSmallBytes / kStructureGrain + 1] = {};
    Block* blocks_ = nullptr;
    std::size_t blockCount_ = 0;
    char* next_ = nullptr; // the rest of the newest block
    char* end_ = nullptr;
    Large* large_ = nullptr;
};

// The one registry's, never destroyed: it goes with the process.
Arena& RegistryArena();

} // namespace engine::registry
