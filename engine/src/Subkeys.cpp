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
    if (ordered_) {
        if (const std::optional<Key*> near = FindNearCursor(name)) {
            return *near;
        }
    }
    const std::optional<std::uint32_t> position = table_.Position(name);
    if (!position) {
        return nullptr;
    }
    // A walk that passed over some keys goes on from the one found.
    if (ordered_ && orderIsTables_) {
        cursor_ = *position;
    }
    return table_.At(*position);
}

std::optional<Key*> Subkeys::FindNearCursor(std::u16string_view name) const {
    if (Size() == 0) {
        return nullptr;
    }
    ++entriesVisited;
    Key* const atCursor = OrderAt(cursor_);
    const int order = CompareNames(name, atCursor->Name());
    if (order == 0) {
        return atCursor;
    }
    return order > 0 ? FindAfterCursor(name) : FindBeforeCursor(name);
}

// A walk that passed over a key goes on after it.
std::optional<Key*> Subkeys::FindAfterCursor(std::u16string_view name) const {
    for (std::size_t next = cursor_ + 1; next <= cursor_ + 2; ++next) {
        if (next == Size()) {
            return nullptr; // after the last
        }
        ++entriesVisited;
        const int atNext = CompareNames(name, OrderAt(next)->Name());
        if (atNext < 0) {
            return nullptr; // between two
        }
        if (atNext == 0) {
            cursor_ = static_cast<std::uint32_t>(next);
            return OrderAt(next);
        }
    }
    return std::nullopt;
}

std::optional<Key*> Subkeys::FindBeforeCursor(std::u16string_view name) const {
    if (cursor_ == 0) {
        return nullptr; // before the first
    }
    ++entriesVisited;
    const int atFirst = CompareNames(name, OrderAt(0)->Name());
    if (atFirst > 0) {
        return std::nullopt;
    }
    if (atFirst == 0) {
        cursor_ = 0;
    }
    return atFirst == 0 ? OrderAt(0) : nullptr; // or before the first
}

void Subkeys::Add(Key* key) {
    if (ordered_ && Size() > 0 && CompareNames(OrderAt(Size() - 1)->Name(), key->Name()) > 0) {
        ordered_ = false;
    }
    table_.Add(key);
    if (ordered_ && !orderIsTables_) {
        try {
            order_.Push(key);
        } catch (...) {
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
        ordered_ = false;
    }
    return key;
}

const Key& Subkeys::InOrder(std::size_t index) const {
    if (!ordered_) {
        Sort();
    }
    ++entriesVisited;
    cursor_ = static_cast<std::uint32_t>(index);
    return *OrderAt(index);
}

void Subkeys::Sort() const {
    order_.Clear();
    for (std::size_t position = 0; position < table_.Size(); ++position) {
        order_.Push(table_.At(position));
    }
    std::sort(&order_[0], &order_[0] + order_.Size(), [](const Key* left, const Key* right) {
        return CompareNames(left->Name(), right->Name()) < 0;
    });
    ordered_ = true;
    orderIsTables_ = false;
}

} // namespace engine::registry
