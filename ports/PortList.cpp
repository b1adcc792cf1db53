/*
 * Keeps the entry pointers in one local heap array that grows on demand. Add makes room first and
 * stores afterwards, so a failed growth leaves the list as it was. Clear, which the destructor
 * also uses, deletes the entries and then the array.
 */
#include "ports/PortList.h"

namespace {

const UINT kFewestAddedSlots = 4;
const UINT kMostAddedSlots = 1024;

// A count of 80 gives 10 slots, 8 gives 1 and is raised to 4, and 10000 gives 1250 and is cut to
// 1024.
UINT AddedSlots(UINT count, UINT needed) {
    UINT added = count / 8;
    if (added < kFewestAddedSlots) {
        added = kFewestAddedSlots;
    }
    if (added > kMostAddedSlots) {
        added = kMostAddedSlots;
    }
    return added < needed ? needed : added;
}

} // namespace

PortList::PortList() : m_storage(NULL), m_count(0), m_capacity(0) {}

PortList::~PortList() {
    Clear();
}

UINT PortList::Add(PortEntry* entry) {
    if (m_count >= m_capacity) {
        Grow();
    }
    m_storage[m_count] = entry;
    return m_count++;
}

const PortEntry& PortList::GetAt(UINT index) const {
    if (index >= m_count) {
        throw PortListFailure(E_INVALIDARG);
    }
    return *m_storage[index];
}

void PortList::Clear() {
    for (UINT i = 0; i < m_count; ++i) {
        delete m_storage[i];
    }
    if (m_storage) {
        LocalFree(m_storage);
        m_storage = NULL;
    }
    // With count and capacity back at zero the list can be filled again, and a second Clear does
    // nothing.
    m_count = 0;
    m_capacity = 0;
}

// A list without storage gets just the slot it needs; later growth is a step of count/8,
// kept between 4 and 1024 slots.
void PortList::Grow() {
    const UINT needed = m_count + 1 - m_capacity;
    // The first entry gets capacity 1, the second raises it to 5, the sixth to 9.
    const UINT added = m_storage ? AddedSlots(m_count, needed) : needed;
    const UINT most = static_cast<UINT>(-1) / sizeof(PortEntry*);
    // Comparing with the room left avoids an overflowing sum, and the limit also keeps the byte
    // size below within a UINT.
    if (added > most - m_capacity) {
        throw PortListFailure(E_OUTOFMEMORY);
    }
    const UINT capacity = m_capacity + added;
    PortEntry** storage =
        static_cast<PortEntry**>(LocalAlloc(LMEM_FIXED, capacity * sizeof(PortEntry*)));
    if (!storage) {
        throw PortListFailure(E_OUTOFMEMORY);
    }
    for (UINT i = 0; i < m_count; ++i) {
        storage[i] = m_storage[i];
    }
    // The old array is released only once the new one is allocated and filled, so the throws above
    // lose no entries.
    if (m_storage) {
        LocalFree(m_storage);
    }
    m_storage = storage;
    m_capacity = capacity;
}
