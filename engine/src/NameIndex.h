// Where each entry of a table is, by the hash of its name: open addressing with linear
// probing, never more than half full, so that a name is found in a step or two however many
// entries the table holds. Its slots are in the registry's arena, and go back with Free.
#pragma once

#include "RegistryWork.h"

#include <cstddef>
#include <cstdint>

namespace engine::registry {

// What a search answers when no entry is the one asked for: no table holds this many.
const std::uint32_t kNoPosition = 0xFFFFFFFF;

class NameIndex {
public:
    // Room for this many entries without growing.
    explicit NameIndex(std::size_t entries);
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    // The first position of this hash for which same(position) holds, else kNoPosition.
    template <class Same> std::uint32_t Find(std::uint32_t hash, Same same) const {
        for (std::size_t slot = hash & Mask(); slots_[slot].position != kEmpty;
             slot = (slot + 1) & Mask()) {
            ++entriesVisited;
            if (slots_[slot].hash == hash && same(slots_[slot].position)) {
                return slots_[slot].position;
            }
        }
        return kNoPosition;
    }

    void Add(std::uint32_t hash, std::uint32_t position);
    void Remove(std::uint32_t hash, std::uint32_t position);
    // The entry that was at `from` is now at `to`.
    void Move(std::uint32_t hash, std::uint32_t from, std::uint32_t to);
    // Gives back the slots; the index is of no more use.
    void Free();

private:
    static const std::uint32_t kEmpty = 0xFFFFFFFF;
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;
    };

    static Slot* MakeSlots(std::size_t count);
    std::size_t Mask() const { return count_ - 1; }
    std::size_t SlotOf(std::uint32_t hash, std::uint32_t position) const;
    void Place(Slot slot);

    Slot* slots_;
    std::size_t count_; // a power of two
    std::size_t used_ = 0;
};

} // namespace engine::registry
