// A list of plain values on the local heap. It grows by doubling and reports, rather than
// raises, when its storage cannot grow: its users carry on without the new item.
#pragma once

#include <windows.h>

template <class T> class GrowableArray {
public:
    GrowableArray() : m_items(NULL), m_count(0), m_capacity(0) {}
    ~GrowableArray() { Release(); }

    UINT Count() const { return m_count; }
    T& operator[](UINT index) { return m_items[index]; }
    const T& operator[](UINT index) const { return m_items[index]; }

    // Room for at least capacity items; false, with the items kept, when there is none.
    bool Reserve(UINT capacity) {
        if (capacity <= m_capacity) {
            return true;
        }
        if (static_cast<SIZE_T>(capacity) > static_cast<SIZE_T>(-1) / sizeof(T)) {
            return false;
        }
        T* items = static_cast<T*>(LocalAlloc(LMEM_FIXED, capacity * sizeof(T)));
        if (!items) {
            return false;
        }
        for (UINT i = 0; i < m_count; ++i) {
            items[i] = m_items[i];
        }
        if (m_items) {
            LocalFree(m_items);
        }
        m_items = items;
        m_capacity = capacity;
        return true;
    }

    bool Append(const T& item) {
        if (m_count == m_capacity && !Grow()) {
            return false;
        }
        m_items[m_count] = item;
        ++m_count;
        return true;
    }

    // Keeps the order of the items after it.
    void RemoveAt(UINT index) {
        for (UINT i = index + 1; i < m_count; ++i) {
            m_items[i - 1] = m_items[i];
        }
        --m_count;
    }

    void Release() {
        if (m_items) {
            LocalFree(m_items);
        }
        m_items = NULL;
        m_count = 0;
        m_capacity = 0;
    }

private:
    enum { kFirstCapacity = 4 };

    GrowableArray(const GrowableArray&);
    GrowableArray& operator=(const GrowableArray&);

    bool Grow() {
        if (m_capacity > static_cast<UINT>(-1) / 2) {
            return false;
        }
        return Reserve(m_capacity ? m_capacity * 2 : static_cast<UINT>(kFirstCapacity));
    }

    T* m_items;
    UINT m_count;
    UINT m_capacity;
};
