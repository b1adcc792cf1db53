// The in-memory registry: keys hold subkeys and values by name, compared without regard to
// letter case; subkeys enumerate in the order Windows gives them, by name. Keys, values and
// their tables live in the registry's arena. Nothing here recurses, however deep the tree:
// taking a tree apart walks it with a list of its own.
#pragma once

#include "NameTable.h"
#include "RegistryValue.h"
#include "Subkeys.h"

#include <windows.h>

#include <string_view>

namespace engine::registry {

// A key keeps its name right after itself, in the same piece.
class Key {
public:
    static Key* Make(std::u16string_view name);
    // Gives back the key, its values and its tables; its subkeys have left it before.
    static void Free(Key* key);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    std::u16string_view Name() const {
        return std::u16string_view(reinterpret_cast<const char16_t*>(this + 1), nameUnits_);
    }

    Key* Subkey(std::u16string_view name) const {
        return subkeys_ ? subkeys_->Find(name) : nullptr;
    }
    // The subkey of that name, made when there is none; it keeps the spelling it was made with.
    Key& MakeSubkey(std::u16string_view name);
    // Out of the tree; null when there is none of that name.
    Key* TakeSubkey(std::u16string_view name) { return subkeys_ ? subkeys_->Take(name) : nullptr; }
    std::size_t SubkeyCount() const { return subkeys_ ? subkeys_->Size() : 0; }
    // The subkey at this index of the enumeration, below SubkeyCount().
    const Key& SubkeyInOrder(std::size_t index) const { return subkeys_->InOrder(index); }

    const Value* FindValue(std::u16string_view name) const { return values_.Find(name); }
    Value* FindValue(std::u16string_view name) { return values_.Find(name); }
    void SetValue(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size);
    // Sets the value to size bytes that the caller writes where this points, before any
    // other change of the registry.
    BYTE* SetValueData(std::u16string_view name, DWORD type, std::size_t size);
    void DeleteValue(std::u16string_view name);
    std::size_t ValueCount() const { return values_.Size(); }
    // The values in the order they are kept: as set, a deleted one's place taken by the last.
    const Value& ValueAt(std::size_t position) const { return *values_.At(position); }

    // Set on a key taken out of the tree while a handle may still hold it.
    bool Deleted() const { return (handles_ & kDeleted) != 0; }
    void Opened() { ++handles_; }
    // True when the key is deleted and that was its last handle: the caller then frees it.
    bool Closed() { return --handles_ == kDeleted; }

private:
    friend void Discard(Key* key);

    // Marked deleted, and freed unless a handle holds it.
    void Release();
    explicit Key(std::size_t nameUnits) : nameUnits_(static_cast<std::uint32_t>(nameUnits)) {}
    // The value to write size bytes of data into, and the one it replaces, to be freed after.
    Value* ValueToWrite(std::u16string_view name, DWORD type, std::size_t size, Value*& replaced);

    Subkeys* subkeys_ = nullptr; // none until the first subkey
    NameTable<Value*> values_;
    std::uint32_t nameUnits_;
    // The open handles, and kDeleted once the key left the tree: one word, read and written
    // whole.
    static const std::uint32_t kDeleted = 0x80000000u;
    std::uint32_t handles_ = 0;
};

// Takes a key that left the tree out of use: it and every key below it answer as deleted.
// Those that handles hold live on until their last handle closes; the others go now.
void Discard(Key* key);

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
