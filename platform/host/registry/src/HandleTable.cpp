#include "HandleTable.h"

namespace host::registry {
namespace {

// The slot's offset in the low bits, the serial number above it: 32 bits of it in a 64-bit
// handle, 8 in a 32-bit one, where a stale handle passes for a new one when its slot is
// issued again a multiple of 255 issues later.
const unsigned kSlotBits = sizeof(ULONG_PTR) == 8 ? 32 : 24;
const ULONG_PTR kSlotMask = (ULONG_PTR(1) << kSlotBits) - 1;
const std::uint32_t kSerialMask = static_cast<std::uint32_t>(~ULONG_PTR(0) >> kSlotBits);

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
    nextSerial_ = nextSerial_ == kSerialMask ? 1 : nextSerial_ + 1;
    key.Opened();
    const ULONG_PTR value =
        static_cast<ULONG_PTR>(slot.serial) << kSlotBits | (kFirstHandle + 4 * index);
    return reinterpret_cast<HKEY>(value);
}

const HandleTable::Slot* HandleTable::SlotOf(HKEY handle) const {
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(handle);
    const ULONG_PTR low = value & kSlotMask;
    if (low < kFirstHandle || (low - kFirstHandle) % 4 != 0) {
        return nullptr;
    }
    const ULONG_PTR index = (low - kFirstHandle) / 4;
    if (index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[index];
    return slot.key && slot.serial == (value >> kSlotBits) ? &slot : nullptr;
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
