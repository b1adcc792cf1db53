#include "HandleTable.h"

namespace host::registry {
namespace {

static_assert(sizeof(ULONG_PTR) == 8, "handles keep their serial number in the upper half");

// Far from null and from the roots, and in steps of 4 as real handles go.
const ULONG_PTR kFirstHandle = 0x1000;

} // namespace

HKEY HandleTable::Issue(Key& key) {
    std::uint32_t index = static_cast<std::uint32_t>(slots_.size());
    if (free_.empty()) {
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.key = &key;
    slot.serial = nextSerial_;
    nextSerial_ = nextSerial_ == 0xFFFFFFFFu ? 1 : nextSerial_ + 1;
    key.Opened();
    const ULONG_PTR value = static_cast<ULONG_PTR>(slot.serial) << 32 | (kFirstHandle + 4 * index);
    return reinterpret_cast<HKEY>(value);
}

const HandleTable::Slot* HandleTable::SlotOf(HKEY handle) const {
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(handle);
    const ULONG_PTR low = value & 0xFFFFFFFFu;
    if (low < kFirstHandle || (low - kFirstHandle) % 4 != 0) {
        return nullptr;
    }
    const ULONG_PTR index = (low - kFirstHandle) / 4;
    if (index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[index];
    return slot.key && slot.serial == (value >> 32) ? &slot : nullptr;
}

Key* HandleTable::Find(HKEY handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->key : nullptr;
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

} // namespace host::registry
