// The in-memory registry: keys hold subkeys and values by name, compared without regard to
// letter case and kept in the order Windows enumerates them.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fake::registry {

// Names order as Windows compares them: folded to upper case (ASCII and Latin-1 letters).
struct NameOrder {
    bool operator()(const std::u16string& left, const std::u16string& right) const;
};

bool SameName(const std::u16string& left, const std::u16string& right);

struct Value {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

struct Key {
    // Keeps the spelling of the name the key was first created with.
    std::map<std::u16string, std::shared_ptr<Key>, NameOrder> subkeys;
    std::map<std::u16string, Value, NameOrder> values;
    // Set on a key taken out of the tree while a handle may still hold it.
    bool deleted = false;
};

using Path = std::vector<std::u16string>;

// The components of a `\`-separated path. One leading and one trailing `\` are skipped;
// an empty component anywhere else (a doubled `\`) makes the path invalid.
std::optional<Path> SplitPath(const std::u16string& text);

std::shared_ptr<Key> FindKey(const std::shared_ptr<Key>& from, const Path& path);
std::shared_ptr<Key> CreateKey(const std::shared_ptr<Key>& from, const Path& path);
// Takes the key and its subkeys out of the tree and marks them deleted.
void DeleteKey(const std::shared_ptr<Key>& from, const Path& path);

} // namespace fake::registry
