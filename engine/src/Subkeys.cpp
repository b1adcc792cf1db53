/*
 * Finds, adds, takes out and enumerates a key's subkeys, through a table by name and an order that
 * is either the table's own or a separate sorted list. Find, Add and InOrder share a cursor into
 * that order, and a lookup tries the names around it before the table. An addition out of order or
 * a removal breaks the order; lookups then use the table alone until InOrder sorts again.
 */
#include "Subkeys.h"

#include "RegistryTree.h"

#include <algorithm>
#include <new>

namespace engine::registry {

std::u16string_view NameOf(const Key* key) {
    return key->Name();
}

Subkeys* Subkeys::Make() {
    return new (RegistryArena().Allocate(sizeof(Subkeys))) Subkeys;
}

void Subkeys::Free(Subkeys* subkeys) {
    subkeys->table_.Free();
    subkeys->order_.Free();
    RegistryArena().Free(subkeys, sizeof(Subkeys));
}

Key* Subkeys::Find(std::u16string_view name) const {
    Key* near = nullptr;
    // True with a null key is an answer too: the order shows that the name is missing.
    if (ordered_ && FindNearCursor(name, near)) {
        return near;
    }
    const std::uint32_t position = table_.Position(name);
    if (position == kNoPosition) {
        return nullptr;
    }
    // A walk that passed over some keys goes on from the one found.
    if (ordered_ && orderIsTables_) {
        // A table position is a place in the order only while the two are the same; with a
        // separate list the cursor stays put.
        cursor_ = position;
    }
    return table_.At(position);
}

bool Subkeys::FindNearCursor(std::u16string_view name, Key*& found) const {
    found = nullptr;
    // Comes before the cursor is read, which points at nothing in an empty table.
    if (Size() == 0) {
        return true;
    }
    ++entriesVisited;
    Key* const atCursor = OrderAt(cursor_);
    const int order = CompareNames(name, atCursor->Name());
    if (order == 0) {
        found = atCursor;
        return true;
    }
    return order > 0 ? FindAfterCursor(name, found) : FindBeforeCursor(name, found);
}

// A walk that passed over a key goes on after it.
bool Subkeys::FindAfterCursor(std::u16string_view name, Key*& found) const {
    // With a, c, e, g and the cursor on a: c is found, d falls before e and is missing, g lies
    // past both and is left to the table.
    for (std::size_t next = cursor_ + 1; next <= cursor_ + 2; ++next) {
        if (next == Size()) {
            return true; // after the last
        }
        ++entriesVisited;
        const int atNext = CompareNames(name, OrderAt(next)->Name());
        if (atNext < 0) {
            return true; // between two
        }
        if (atNext == 0) {
            cursor_ = static_cast<std::uint32_t>(next);
            found = OrderAt(next);
            return true;
        }
    }
    return false;
}

bool Subkeys::FindBeforeCursor(std::u16string_view name, Key*& found) const {
    if (cursor_ == 0) {
        return true; // before the first
    }
    ++entriesVisited;
    const int atFirst = CompareNames(name, OrderAt(0)->Name());
    if (atFirst > 0) {
        // Somewhere between the first and the cursor: only the table can tell.
        return false;
    }
    if (atFirst == 0) {
        cursor_ = 0;
        found = OrderAt(0);
    }
    return true; // the first, or before it
}

void Subkeys::Add(Key* key) {
    // Comparing with the last key is enough, as those before it are in order already. It must come
    // before the table grows.
    if (ordered_ && Size() > 0 && CompareNames(OrderAt(Size() - 1)->Name(), key->Name()) > 0) {
        ordered_ = false;
    }
    table_.Add(key);
    if (ordered_ && !orderIsTables_) {
        try {
            order_.Push(key);
        } catch (...) {
            // The table has the key but the list does not, so the list no longer serves.
            ordered_ = false; // sorted again when next asked
            throw;
        }
    }
    if (ordered_) {
        cursor_ = static_cast<std::uint32_t>(Size() - 1);
    }
}

Key* Subkeys::Take(std::u16string_view name) {
    Key* key = table_.Take(name);
    if (key) {
        // The sorted list may still hold the key taken out.
        ordered_ = false;
    }
    return key;
}

const Key& Subkeys::InOrder(std::size_t index) const {
    if (!ordered_) {
        Sort();
    }
    ++entriesVisited;
    // Set after any sorting, so a cursor left from an earlier, longer order is not used.
    cursor_ = static_cast<std::uint32_t>(index);
    return *OrderAt(index);
}

void Subkeys::Sort() const {
    order_.Clear();
    for (std::size_t position = 0; position < table_.Size(); ++position) {
        order_.Push(table_.At(position));
    }
    // Needs at least one key, which an index below Size() ensures.
    std::sort(&order_[0], &order_[0] + order_.Size(), [](const Key* left, const Key* right) {
        return CompareNames(left->Name(), right->Name()) < 0;
    });
    // Set only once the list is complete: if a push throws, the order still counts as broken.
    ordered_ = true;
    orderIsTables_ = false;
}

} // namespace engine::registry
