#include "NameIndex.h"

#include "Arena.h"

namespace engine::registry {

NameIndex::NameIndex(std::size_t entries) : count_(32) {
    while (count_ < entries * 2) {
        count_ *= 2;
    }
    slots_ = MakeSlots(count_);
}

NameIndex::Slot* NameIndex::MakeSlots(std::size_t count) {
    Slot* slots = static_cast<Slot*>(RegistryArena().Allocate(count * sizeof(Slot)));
    for (std::size_t i = 0; i < count; ++i) {
        slots[i] = Slot{0, kEmpty};
    }
    return slots;
}

void NameIndex::Free() {
    RegistryArena().Free(slots_, count_ * sizeof(Slot));
    slots_ = nullptr;
    count_ = 0;
}

void NameIndex::Add(std::uint32_t hash, std::uint32_t position) {
    if ((used_ + 1) * 2 > count_) {
        Slot* const old = slots_;
        const std::size_t oldCount = count_;
        slots_ = MakeSlots(count_ * 2);
        count_ *= 2;
        for (std::size_t i = 0; i < oldCount; ++i) {
            if (old[i].position != kEmpty) {
                Place(old[i]);
            }
        }
        RegistryArena().Free(old, oldCount * sizeof(Slot));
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
