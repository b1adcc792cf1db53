#include "RegistryTree.h"

#include "RegistryPath.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace engine::registry {
namespace {

// Out of memory, more stays as it was: its keys then go with it, each walking its own.
void MoveInto(std::vector<std::unique_ptr<Key>>& pending, std::vector<std::unique_ptr<Key>> more) {
    try {
        pending.insert(pending.end(), std::make_move_iterator(more.begin()),
                       std::make_move_iterator(more.end()));
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

std::u16string_view NameOf(const std::unique_ptr<Key>& key) {
    return key->Name();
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
    return table_.At(*position).get();
}

std::optional<Key*> Subkeys::FindNearCursor(std::u16string_view name) const {
    if (order_.empty()) {
        return nullptr;
    }
    ++entriesVisited;
    const int atCursor = CompareNames(name, order_[cursor_]->Name());
    if (atCursor == 0) {
        return order_[cursor_];
    }
    return atCursor > 0 ? FindAfterCursor(name) : FindBeforeCursor(name);
}

// A walk that passed over a key goes on after it.
std::optional<Key*> Subkeys::FindAfterCursor(std::u16string_view name) const {
    for (std::size_t next = cursor_ + 1; next <= cursor_ + 2; ++next) {
        if (next == order_.size()) {
            return nullptr; // after the last
        }
        ++entriesVisited;
        const int atNext = CompareNames(name, order_[next]->Name());
        if (atNext < 0) {
            return nullptr; // between two
        }
        if (atNext == 0) {
            cursor_ = next;
            return order_[next];
        }
    }
    return std::nullopt;
}

std::optional<Key*> Subkeys::FindBeforeCursor(std::u16string_view name) const {
    if (cursor_ == 0) {
        return nullptr; // before the first
    }
    ++entriesVisited;
    const int atFirst = CompareNames(name, order_.front()->Name());
    if (atFirst > 0) {
        return std::nullopt;
    }
    if (atFirst == 0) {
        cursor_ = 0;
    }
    return atFirst == 0 ? order_.front() : nullptr; // or before the first
}

Key& Subkeys::Add(std::unique_ptr<Key> key) {
    if (ordered_ && !order_.empty() && CompareNames(order_.back()->Name(), key->Name()) > 0) {
        ordered_ = false;
    }
    if (ordered_) {
        order_.push_back(key.get());
        cursor_ = order_.size() - 1;
    }
    return *table_.Add(std::move(key));
}

std::unique_ptr<Key> Subkeys::Take(std::u16string_view name) {
    std::optional<std::unique_ptr<Key>> key = table_.Take(name);
    if (!key) {
        return nullptr;
    }
    ordered_ = false;
    return std::move(*key);
}

const Key& Subkeys::InOrder(std::size_t index) const {
    if (!ordered_) {
        order_.clear();
        for (std::size_t position = 0; position < table_.Size(); ++position) {
            order_.push_back(table_.At(position).get());
        }
        std::sort(order_.begin(), order_.end(), [](const Key* left, const Key* right) {
            return CompareNames(left->Name(), right->Name()) < 0;
        });
        ordered_ = true;
        orderIsTables_ = false;
    }
    ++entriesVisited;
    cursor_ = index;
    return *order_[index];
}

std::vector<std::unique_ptr<Key>> Subkeys::TakeAll() {
    order_.clear();
    ordered_ = true;
    orderIsTables_ = true;
    cursor_ = 0;
    return table_.TakeAll();
}

Key::Key(std::size_t nameUnits) : nameUnits_(static_cast<std::uint32_t>(nameUnits)) {}

std::unique_ptr<Key> Key::Make(std::u16string_view name) {
    void* block = ::operator new(sizeof(Key) + name.size() * sizeof(char16_t));
    std::unique_ptr<Key> key(new (block) Key(name.size()));
    std::copy(name.begin(), name.end(), reinterpret_cast<char16_t*>(key.get() + 1));
    return key;
}

Key::~Key() {
    if (!subkeys_) {
        return;
    }
    std::vector<std::unique_ptr<Key>> pending = subkeys_->TakeAll();
    while (!pending.empty()) {
        std::unique_ptr<Key> key = std::move(pending.back());
        pending.pop_back();
        if (key->subkeys_) {
            MoveInto(pending, key->subkeys_->TakeAll());
        }
    }
}

Key* Key::Subkey(std::u16string_view name) const {
    return subkeys_ ? subkeys_->Find(name) : nullptr;
}

Key& Key::MakeSubkey(std::u16string_view name) {
    if (Key* key = Subkey(name)) {
        return *key;
    }
    if (!subkeys_) {
        subkeys_ = std::make_unique<Subkeys>();
    }
    return subkeys_->Add(Key::Make(name));
}

std::unique_ptr<Key> Key::TakeSubkey(std::u16string_view name) {
    return subkeys_ ? subkeys_->Take(name) : nullptr;
}

void Key::SetValue(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size) {
    if (Value* value = values_.Find(name)) {
        value->Replace(type, data, size);
    } else {
        values_.Add(Value(name, type, data, size));
    }
}

void Discard(std::unique_ptr<Key> key) {
    std::vector<std::unique_ptr<Key>> pending;
    pending.push_back(std::move(key));
    while (!pending.empty()) {
        std::unique_ptr<Key> next = std::move(pending.back());
        pending.pop_back();
        next->deleted_ = true;
        if (next->subkeys_) {
            MoveInto(pending, next->subkeys_->TakeAll());
        }
        if (next->openHandles_ > 0) {
            next.release(); // its handles own it now
        }
    }
}

namespace {

// An invalid path finds nothing, as a missing key does, so each name is checked only when it is
// reached, in the one pass that splits the path. A `\` before the end names nothing, as one at
// the start does.
template <class AtEnd> Key* FindKeyAlong(Key& from, const char16_t* unit, AtEnd atEnd) {
    if (!atEnd(unit) && *unit == u'\\') {
        ++unit;
    }
    Key* key = &from;
    if (atEnd(unit)) {
        return key;
    }
    for (;;) {
        const char16_t* const begin = unit;
        while (!atEnd(unit) && *unit != u'\\') {
            ++unit;
        }
        if (unit == begin) {
            return nullptr;
        }
        key = key->Subkey(std::u16string_view(begin, static_cast<std::size_t>(unit - begin)));
        if (!key || atEnd(unit) || atEnd(++unit)) {
            return key;
        }
    }
}

} // namespace

Key* FindKey(Key& from, std::u16string_view path) {
    const char16_t* const end = path.data() + path.size();
    return FindKeyAlong(from, path.data(), [end](const char16_t* unit) { return unit == end; });
}

Key* FindKey(Key& from, const char16_t* path) {
    return FindKeyAlong(from, path, [](const char16_t* unit) { return *unit == 0; });
}

Key* MakeKey(Key& root, std::u16string_view path) {
    PathNames names(path);
    if (!names.Valid() || names.Count() > kMostKeyDepth) {
        return nullptr;
    }
    Key* key = &root;
    std::u16string_view name;
    while (names.Next(name)) {
        key = &key->MakeSubkey(name);
    }
    return key;
}

void DeleteKey(Key& from, std::u16string_view path) {
    PathNames names(path);
    Key* parent = &from;
    std::u16string_view name;
    std::u16string_view last;
    for (bool first = true; names.Next(name); first = false) {
        parent = first ? parent : parent->Subkey(last);
        if (!parent) {
            return;
        }
        last = name;
    }
    if (std::unique_ptr<Key> key = last.empty() ? nullptr : parent->TakeSubkey(last)) {
        Discard(std::move(key));
    }
}

} // namespace engine::registry
