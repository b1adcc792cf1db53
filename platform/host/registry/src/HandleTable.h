// Open key handles. A handle names a slot and the serial number it was issued with: slots are
// used again, handle values only once the serial numbers have gone round, so a stale handle
// is recognised.
#pragma once

#include "RegistryTree.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace host::registry {

class HandleTable {
public:
    HandleTable() = default;
    ~HandleTable() { Clear(); }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    HKEY Issue(Key& key);
    // Null unless the handle was issued and is not closed yet.
    Key* Find(HKEY handle) const;
    // False for a handle that Find does not know.
    bool Close(HKEY handle);
    // Forgets every handle; deleted keys that only handles held go with them.
    void Clear();

private:
    struct Slot {
        Key* key = nullptr;
        std::uint32_t serial = 0;
    };

    const Slot* SlotOf(HKEY handle) const;
    void Release(Slot& slot);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint32_t nextSerial_ = 1; // kept by Clear
};

} // namespace host::registry
