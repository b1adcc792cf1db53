// Entries found by name: pointers kept in an array, looked through in turn while there are few
// of them and through a NameIndex once there are more, made when a name is first looked for: a
// table filled and never searched costs no index. NameOf(entry) gives an entry's name, and
// MayBeNamed(entry, name) rules an entry out without reading its name where it can. The table
// lives in the registry's arena and goes back with Free; the entries are the owner's. A table
// with room for more entries than are looked through in turn keeps its index's address in the
// word before them, so that the many small tables have no room for one.
#pragma once

#include "Arena.h"
#include "NameIndex.h"
#include "RegistryNames.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

namespace engine::registry {

template <class Entry> class NameTable {
    static_assert(sizeof(Entry) == sizeof(NameIndex*), "the index's address takes an entry's room");

public:
    NameTable() = default;
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    // Null when no entry has that name.
    Entry Find(std::u16string_view name) const {
        const std::uint32_t position = Position(name);
        return position != kNoPosition ? entries_[position] : nullptr;
    }

    // Room for one entry more, so that the next Add takes no memory.
    void MakeRoomForOne() {
        if (size_ == capacity_) {
            Grow();
        }
    }

    // For a name the table does not hold yet; the entry goes last.
    void Add(Entry entry) {
        if (size_ == capacity_) {
            Grow();
        }
        entries_[size_] = entry;
        if (NameIndex* index = Index()) {
            index->Add(HashName(NameOf(entry)), size_);
        }
        ++size_;
    }

    // The last entry moves into the place of the one taken; null when there is none.
    Entry Take(std::u16string_view name) {
        const std::uint32_t position = Position(name);
        if (position == kNoPosition) {
            return nullptr;
        }
        const std::uint32_t last = size_ - 1;
        if (NameIndex* index = Index()) {
            index->Remove(HashName(name), position);
            if (position != last) {
                index->Move(HashName(NameOf(entries_[last])), last, position);
            }
        }
        Entry taken = entries_[position];
        entries_[position] = entries_[last];
        --size_;
        return taken;
    }

    // The last entry, out of the table, for a table that is given back after: its index no
    // longer answers. Null when it is empty.
    Entry PopForFree() { return size_ > 0 ? entries_[--size_] : nullptr; }

    // The entry at a position moves nowhere: another takes its place, under the same name.
    void Replace(std::uint32_t position, Entry entry) { entries_[position] = entry; }

    // Where the entry of that name is, as At takes it; kNoPosition when there is none. (A
    // number, not an optional one: its flag's store and its load as one word cost a stall.)
    std::uint32_t Position(std::u16string_view name) const {
        if (size_ > kLookedThroughInTurn && !Index()) {
            MakeIndex();
        }
        if (NameIndex* index = Index()) {
            return index->Find(HashName(name), [&](std::uint32_t position) {
                return MayBeNamed(entries_[position], name) &&
                       SameName(NameOf(entries_[position]), name);
            });
        }
        for (std::uint32_t i = 0; i < size_; ++i) {
            ++entriesVisited;
            if (MayBeNamed(entries_[i], name) && SameName(NameOf(entries_[i]), name)) {
                return i;
            }
        }
        return kNoPosition;
    }

    std::size_t Size() const { return size_; }
    Entry At(std::size_t position) const { return entries_[position]; }

    // Gives back the table's own memory, not its entries'; the table is empty again.
    void Free() {
        if (NameIndex* index = Index()) {
            index->Free();
            RegistryArena().Free(index, sizeof(NameIndex));
        }
        if (entries_) {
            RegistryArena().Free(Block(entries_, capacity_), BlockBytes(capacity_));
        }
        entries_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    static const std::size_t kLookedThroughInTurn = 8;

    static bool HasIndexSlot(std::size_t capacity) { return capacity > kLookedThroughInTurn; }
    static std::size_t BlockBytes(std::size_t capacity) {
        return (capacity + (HasIndexSlot(capacity) ? 1 : 0)) * sizeof(Entry);
    }
    static void* Block(Entry* entries, std::size_t capacity) {
        return HasIndexSlot(capacity)
                   ? static_cast<void*>(reinterpret_cast<NameIndex**>(entries) - 1)
                   : static_cast<void*>(entries);
    }
    NameIndex*& IndexSlot() const { return reinterpret_cast<NameIndex**>(entries_)[-1]; }
    NameIndex* Index() const { return HasIndexSlot(capacity_) ? IndexSlot() : nullptr; }

    // Room for three first, as most keys hold up to three values, then half as much again
    // each time.
    void Grow() {
        const std::uint64_t capacity = capacity_ == 0 ? 3 : capacity_ + capacity_ / 2 + 3;
        if (capacity >= UINT32_MAX) {
            throw std::bad_alloc();
        }
        void* block = RegistryArena().Allocate(BlockBytes(capacity));
        NameIndex** slot = static_cast<NameIndex**>(block);
        Entry* entries =
            static_cast<Entry*>(HasIndexSlot(capacity) ? static_cast<void*>(slot + 1) : block);
        if (HasIndexSlot(capacity)) {
            *slot = Index();
        }
        if (size_ > 0) {
            std::memcpy(static_cast<void*>(entries), entries_, size_ * sizeof(Entry));
        }
        if (entries_) {
            RegistryArena().Free(Block(entries_, capacity_), BlockBytes(capacity_));
        }
        entries_ = entries;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    void MakeIndex() const {
        void* room = RegistryArena().Allocate(sizeof(NameIndex));
        NameIndex* index;
        try {
            index = new (room) NameIndex(size_);
        } catch (...) {
            RegistryArena().Free(room, sizeof(NameIndex));
            throw;
        }
        for (std::uint32_t i = 0; i < size_; ++i) {
            index->Add(HashName(NameOf(entries_[i])), i);
        }
        IndexSlot() = index;
    }

    Entry* entries_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

} // namespace engine::registry
