// The in-memory registry: keys hold subkeys and values by name, compared without regard to
// letter case; subkeys enumerate in the order Windows gives them, by name. Nothing here
// recurses, however deep the tree: taking a tree apart walks it with a list of its own.
#pragma once

#include "NameTable.h"
#include "RegistryValue.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::registry {

class Key;
std::u16string_view NameOf(const std::unique_ptr<Key>& key);
// A key's name is in the key itself: nothing to tell before reading it.
inline bool MayBeNamed(const std::unique_ptr<Key>&, std::u16string_view) {
    return true;
}

// A key's subkeys and their order by name, sorted again only after a change that broke it.
// Walks and exports go by name: a walk opens each subkey right after the enumeration named it,
// an export lists them in order, and the keys a walk reads often sort as the walk does. So a
// name is first set against the key named, found or added last, the two after it and the
// first, which tell it apart from the others while the order holds.
class Subkeys {
public:
    Key* Find(std::u16string_view name) const;
    Key& Add(std::unique_ptr<Key> key);
    std::unique_ptr<Key> Take(std::u16string_view name);
    std::size_t Size() const { return table_.Size(); }
    const Key& InOrder(std::size_t index) const;
    std::vector<std::unique_ptr<Key>> TakeAll();

private:
    // While the order holds: the key, null when it is none of them, nothing when they cannot
    // tell.
    std::optional<Key*> FindNearCursor(std::u16string_view name) const;
    std::optional<Key*> FindAfterCursor(std::u16string_view name) const;
    std::optional<Key*> FindBeforeCursor(std::u16string_view name) const;

    NameTable<std::unique_ptr<Key>> table_;
    mutable std::vector<Key*> order_;
    mutable bool ordered_ = true;
    // Keys added in order are in the table in that order too, until it is sorted again.
    mutable bool orderIsTables_ = true;
    mutable std::size_t cursor_ = 0; // in order_, while it holds
};

// A key keeps its name right after itself, in the same block.
class Key {
public:
    static std::unique_ptr<Key> Make(std::u16string_view name);
    ~Key();
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new(std::size_t, void* place) { return place; }
    static void operator delete(void* key) { ::operator delete(key); }

    std::u16string_view Name() const {
        return std::u16string_view(reinterpret_cast<const char16_t*>(this + 1), nameUnits_);
    }

    Key* Subkey(std::u16string_view name) const;
    // The subkey of that name, made when there is none; it keeps the spelling it was made with.
    Key& MakeSubkey(std::u16string_view name);
    std::unique_ptr<Key> TakeSubkey(std::u16string_view name);
    std::size_t SubkeyCount() const { return subkeys_ ? subkeys_->Size() : 0; }
    // The subkey at this index of the enumeration, below SubkeyCount().
    const Key& SubkeyInOrder(std::size_t index) const { return subkeys_->InOrder(index); }

    const Value* FindValue(std::u16string_view name) const { return values_.Find(name); }
    Value* FindValue(std::u16string_view name) { return values_.Find(name); }
    void SetValue(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size);
    void DeleteValue(std::u16string_view name) { values_.Take(name); }
    std::size_t ValueCount() const { return values_.Size(); }
    // The values in the order they are kept: as set, a deleted one's place taken by the last.
    const Value& ValueAt(std::size_t position) const { return values_.At(position); }

    // Set on a key taken out of the tree while a handle may still hold it.
    bool Deleted() const { return deleted_; }
    void Opened() { ++openHandles_; }
    // True when the key is deleted and that was its last handle: the caller then frees it.
    bool Closed() { return --openHandles_ == 0 && deleted_; }

private:
    friend void Discard(std::unique_ptr<Key> key);

    explicit Key(std::size_t nameUnits);

    std::unique_ptr<Subkeys> subkeys_; // none until the first subkey
    NameTable<Value> values_;
    std::uint32_t nameUnits_;
    std::uint32_t openHandles_ = 0;
    bool deleted_ = false;
};

// Takes a key that left the tree out of use: it and every key below it answer as deleted.
// Those that handles hold live on until their last handle closes; the others go now.
void Discard(std::unique_ptr<Key> key);

// Null when the path is invalid or a key on it is missing.
Key* FindKey(Key& from, std::u16string_view path);
// The same for a path ended by a null, read once.
Key* FindKey(Key& from, const char16_t* path);
// The key at the path below a root, made with its missing parents; null when the path is
// invalid or deeper than kMostKeyDepth.
Key* MakeKey(Key& root, std::u16string_view path);
// The key and its subkeys; a missing key, an invalid path or an empty one delete nothing.
void DeleteKey(Key& from, std::u16string_view path);

} // namespace engine::registry
