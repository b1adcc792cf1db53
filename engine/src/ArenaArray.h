// A growing array of pointers or small plain records in the registry's arena, such as a key's
// subkeys in the order of their names. Its size fits 32 bits, as the registry's counts do.
#pragma once

#include "Arena.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace engine::registry {

template <class Item> class ArenaArray {
    static_assert(std::is_trivially_copyable_v<Item>, "moved as bytes");

public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    Item& operator[](std::size_t index) { return items_[index]; }
    const Item& operator[](std::size_t index) const { return items_[index]; }
    Item& Back() { return items_[size_ - 1]; }

    void Push(Item item) {
        if (size_ == capacity_) {
            Grow();
        }
        items_[size_++] = item;
    }
    void Pop() { --size_; }
    // Empty, its room kept.
    void Clear() { size_ = 0; }
    // Gives its room back; the array is empty again.
    void Free() {
        if (items_) {
            RegistryArena().Free(items_, capacity_ * sizeof(Item));
        }
        items_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    // Half as much again each time.
    void Grow() {
        const std::uint64_t capacity = capacity_ == 0 ? 3 : capacity_ + capacity_ / 2 + 3;
        if (capacity > UINT32_MAX) {
            throw std::bad_alloc();
        }
        Item* items = static_cast<Item*>(RegistryArena().Allocate(capacity * sizeof(Item)));
        const std::uint32_t size = size_;
        if (size > 0) {
            std::memcpy(static_cast<void*>(items), items_, size * sizeof(Item));
        }
        Free();
        items_ = items;
        size_ = size;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    Item* items_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

} // namespace engine::registry
