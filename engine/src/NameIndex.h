// Where each entry of a table is, by the hash of its name: open addressing with linear
// probing, never more than half full, so that a name is found in a step or two however many
// entries the table holds.
#pragma once

#include "RegistryWork.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::registry {

class NameIndex {
public:
    // Room for this many entries without growing.
    explicit NameIndex(std::size_t entries);

    // The first position of this hash for which same(position) holds.
    template <class Same> std::optional<std::uint32_t> Find(std::uint32_t hash, Same same) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        for (std::size_t slot = hash & Mask(); slots_[slot].position != kEmpty;
             slot = (slot + 1) & Mask()) {
            ++entriesVisited;
            if (slots_[slot].hash == hash && same(slots_[slot].position)) {
                return slots_[slot].position;
            }
        }
        return std::nullopt;
    }

    void Add(std::uint32_t hash, std::uint32_t position);
    void Remove(std::uint32_t hash, std::uint32_t position);
    // The entry that was at `from` is now at `to`.
    void Move(std::uint32_t hash, std::uint32_t from, std::uint32_t to);

private:
    static const std::uint32_t kEmpty = 0xFFFFFFFF;
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;
    };

    std::size_t Mask() const { return slots_.size() - 1; }
    std::size_t SlotOf(std::uint32_t hash, std::uint32_t position) const;
    void Place(Slot slot);

    std::vector<Slot> slots_; // a power of two of them
    std::size_t used_ = 0;
};

} // namespace engine::registry
