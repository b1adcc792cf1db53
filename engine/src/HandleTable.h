// Open key handles. A handle names a slot and the serial number it was issued with: slots are
// used again, handle values only once the serial numbers have gone round, so a stale handle
// is recognised.
#pragma once

#include "RegistryTree.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace engine::registry {

class HandleTable {
public:
    HandleTable() = default;
    ~HandleTable() { Clear(); }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    HKEY Issue(Key& key);
    // Null unless the handle was issued and is not closed yet.
    Key* Find(HKEY handle) const {
        const Slot* slot = SlotOf(handle);
        return slot ? slot->key : nullptr;
    }
    // False for a handle that Find does not know.
    bool Close(HKEY handle);
    // Forgets every handle; deleted keys that only handles held go with them.
    void Clear();

private:
    struct Slot {
        Key* key = nullptr;
        std::uint32_t serial = 0;
    };

    // The slot's offset in the low bits, the serial number above it: 32 bits of it in a 64-bit
    // handle, 8 in a 32-bit one, where a stale handle passes for a new one when its slot is
    // issued again a multiple of 255 issues later.
    static constexpr unsigned kSlotBits = sizeof(ULONG_PTR) == 8 ? 32 : 24;
    static constexpr ULONG_PTR kSlotMask = (ULONG_PTR(1) << kSlotBits) - 1;
    static constexpr std::uint32_t kSerialMask =
        static_cast<std::uint32_t>(~ULONG_PTR(0) >> kSlotBits);
    // Far from null and from the roots, and in steps of 4 as real handles go.
    static constexpr ULONG_PTR kFirstHandle = 0x1000;

    const Slot* SlotOf(HKEY handle) const {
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
    void Release(Slot& slot);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint32_t nextSerial_ = 1; // kept by Clear
};

} // namespace engine::registry
