#include "RegistryTree.h"

#include "RecentParents.h"
#include "RegistryPath.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace engine::registry {

Key* Key::Make(std::u16string_view name) {
    void* piece = RegistryArena().Allocate(sizeof(Key) + name.size() * sizeof(char16_t));
    Key* key = new (piece) Key(name.size());
    std::copy(name.begin(), name.end(), reinterpret_cast<char16_t*>(key + 1));
    return key;
}

void Key::Free(Key* key) {
    for (std::size_t i = 0; i < key->values_.Size(); ++i) {
        Value::Free(key->values_.At(i));
    }
    key->values_.Free();
    if (key->subkeys_) {
        Subkeys::Free(key->subkeys_);
    }
    RegistryArena().Free(key, sizeof(Key) + key->nameUnits_ * sizeof(char16_t));
}

Key& Key::MakeSubkey(std::u16string_view name) {
    if (Key* key = Subkey(name)) {
        return *key;
    }
    if (!subkeys_) {
        subkeys_ = Subkeys::Make();
    }
    Key* key = Key::Make(name);
    try {
        subkeys_->Add(key);
    } catch (...) {
        Key::Free(key);
        throw;
    }
    return *key;
}

Value* Key::ValueToWrite(std::u16string_view name, DWORD type, std::size_t size, Value*& replaced) {
    replaced = nullptr;
    const std::uint32_t position = values_.Position(name);
    if (position == kNoPosition) {
        // The table's room first: a key, its table and its values then lie in that order, the
        // values' plain pieces after all that a pointer is aligned for.
        values_.MakeRoomForOne();
        Value* value = Value::Make(name, type, size);
        values_.Add(value);
        return value;
    }
    Value* old = values_.At(position);
    if (old->Fits(type, size)) {
        old->Retype(type, size);
        return old;
    }
    // Under the spelling it was first set with.
    Value* value = Value::Make(old->Name(), type, size);
    values_.Replace(position, value);
    replaced = old;
    return value;
}

void Key::SetValue(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size) {
    Value* replaced;
    Value* value = ValueToWrite(name, type, size, replaced);
    if (size > 0) {
        std::memmove(value->Data(), data, size);
    }
    if (replaced) {
        Value::Free(replaced);
    }
}

BYTE* Key::SetValueData(std::u16string_view name, DWORD type, std::size_t size) {
    Value* replaced;
    Value* value = ValueToWrite(name, type, size, replaced);
    if (replaced) {
        Value::Free(replaced);
    }
    return value->Data();
}

void Key::DeleteValue(std::u16string_view name) {
    if (Value* value = values_.Take(name)) {
        Value::Free(value);
    }
}

void Key::Release() {
    handles_ |= kDeleted;
    if (handles_ == kDeleted) {
        Key::Free(this);
    } // else its handles own it now
}

// Depth first, each key's subkeys taken from its own table, the way back up kept in the
// subkeys of the key gone down into: it allocates nothing, so that it cannot fail part way,
// and visits each key once.
void Discard(Key* key) {
    TheRecentParents().Forget();
    Key* current = key;
    while (current) {
        Subkeys* subkeys = current->subkeys_;
        Key* child = subkeys ? subkeys->PopForDiscard() : nullptr;
        if (child && child->subkeys_) {
            child->subkeys_->SetDiscardedParent(current);
            current = child;
        } else if (child) {
            child->Release();
        } else {
            Key* parent = current == key || !subkeys ? nullptr : subkeys->DiscardedParent();
            if (subkeys) {
                current->subkeys_ = nullptr;
                Subkeys::Free(subkeys);
            }
            current->Release();
            current = current == key ? nullptr : parent;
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
    if (Key* key = last.empty() ? nullptr : parent->TakeSubkey(last)) {
        Discard(key);
    }
}

} // namespace engine::registry
