#include "HandleTable.h"

namespace engine::registry {
HKEY HandleTable::Issue(Key& key) {
    std::uint32_t index = static_cast<std::uint32_t>(slots_.size());
    if (free_.empty()) {
        // Room to free every slot: Close, which a destructor may call, then allocates nothing.
        if (free_.capacity() <= slots_.size()) {
            free_.reserve(2 * slots_.size() + 1);
        }
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.key = &key;
    slot.serial = nextSerial_;
    nextSerial_ = nextSerial_ == kSerialMask ? 1 : nextSerial_ + 1;
    key.Opened();
    const ULONG_PTR value =
        static_cast<ULONG_PTR>(slot.serial) << kSlotBits | (kFirstHandle + 4 * index);
    return reinterpret_cast<HKEY>(value);
}

bool HandleTable::Close(HKEY handle) {
    const Slot* slot = SlotOf(handle);
    if (!slot) {
        return false;
    }
    Slot& open = slots_[static_cast<std::size_t>(slot - slots_.data())];
    Release(open);
    free_.push_back(static_cast<std::uint32_t>(slot - slots_.data()));
    return true;
}

void HandleTable::Clear() {
    for (Slot& slot : slots_) {
        if (slot.key) {
            Release(slot);
        }
    }
    slots_.clear();
    free_.clear();
}

void HandleTable::Release(Slot& slot) {
    if (slot.key->Closed()) {
        delete slot.key;
    }
    slot.key = nullptr;
}

} // namespace engine::registry
