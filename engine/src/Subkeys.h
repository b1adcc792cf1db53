// A key's subkeys and their order by name, sorted again only after a change that broke it.
// Walks and exports go by name: a walk opens each subkey right after the enumeration named it,
// an export lists them in order, and the keys a walk reads often sort as the walk does. So a
// name is first set against the key named, found or added last, the two after it and the
// first, which tell it apart from the others while the order holds.
#pragma once

#include "ArenaArray.h"
#include "NameTable.h"

#include <cstddef>
#include <string_view>

namespace engine::registry {

class Key;
std::u16string_view NameOf(const Key* key);
// A key's name is in the key itself: nothing to tell before reading it.
inline bool MayBeNamed(const Key*, std::u16string_view) {
    return true;
}

class Subkeys {
public:
    // In the registry's arena; Free gives back its tables and itself, not the keys.
    static Subkeys* Make();
    static void Free(Subkeys* subkeys);

    Key* Find(std::u16string_view name) const;
    void Add(Key* key);
    // Out of the table; null when there is none of that name.
    Key* Take(std::u16string_view name);
    std::size_t Size() const { return table_.Size(); }
    const Key& InOrder(std::size_t index) const;
    // In the order the table keeps them, which is no order of names.
    Key* At(std::size_t position) const { return table_.At(position); }

    // While the key they belong to is taken apart, which then frees them: the last one, out of
    // the table, which no longer finds a name; null when none is left. The key above, which the
    // taking apart goes back to, kept meanwhile.
    Key* PopForDiscard() { return table_.PopForFree(); }
    void SetDiscardedParent(Key* parent) { discardedParent_ = parent; }
    Key* DiscardedParent() const { return discardedParent_; }

private:
    Subkeys() = default;

    // While the order holds: whether they tell, and then the key, null when it is none of
    // them. (Not an optional pointer: its two stores and its load as one cost a stall.)
    bool FindNearCursor(std::u16string_view name, Key*& found) const;
    bool FindAfterCursor(std::u16string_view name, Key*& found) const;
    bool FindBeforeCursor(std::u16string_view name, Key*& found) const;
    // The key at this index of the order, while it holds.
    Key* OrderAt(std::size_t index) const {
        return orderIsTables_ ? table_.At(index) : order_[index];
    }
    void Sort() const;

    NameTable<Key*> table_;
    // Only once the table is sorted: till then keys added in order are in the table in that
    // order, which needs no list of its own.
    mutable ArenaArray<Key*> order_;
    mutable std::uint32_t cursor_ = 0; // in the order, while it holds
    mutable bool ordered_ = true;
    mutable bool orderIsTables_ = true;
    Key* discardedParent_ = nullptr;
};

} // namespace engine::registry
