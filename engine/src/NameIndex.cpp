#include "NameIndex.h"

namespace engine::registry {

NameIndex::NameIndex(std::size_t entries) {
    std::size_t size = 32;
    while (size < entries * 2) {
        size *= 2;
    }
    slots_.assign(size, Slot{0, kEmpty});
}

void NameIndex::Add(std::uint32_t hash, std::uint32_t position) {
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old(slots_.size() < 16 ? 32 : slots_.size() * 2, Slot{0, kEmpty});
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) {
                Place(slot);
            }
        }
    }
    Place(Slot{hash, position});
    ++used_;
}

// Backward-shift deletion: later entries of the probe run move up, so no run is ever cut.
void NameIndex::Remove(std::uint32_t hash, std::uint32_t position) {
    std::size_t hole = SlotOf(hash, position);
    for (std::size_t next = (hole + 1) & Mask(); slots_[next].position != kEmpty;
         next = (next + 1) & Mask()) {
        const std::size_t home = slots_[next].hash & Mask();
        if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole].position = kEmpty;
    --used_;
}

void NameIndex::Move(std::uint32_t hash, std::uint32_t from, std::uint32_t to) {
    slots_[SlotOf(hash, from)].position = to;
}

std::size_t NameIndex::SlotOf(std::uint32_t hash, std::uint32_t position) const {
    std::size_t slot = hash & Mask();
    while (slots_[slot].position != position) {
        slot = (slot + 1) & Mask();
    }
    return slot;
}

void NameIndex::Place(Slot slot) {
    std::size_t at = slot.hash & Mask();
    while (slots_[at].position != kEmpty) {
        at = (at + 1) & Mask();
    }
    slots_[at] = slot;
}

} // namespace engine::registry
