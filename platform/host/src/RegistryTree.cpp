/*
 * Splits registry paths into names and walks, extends or prunes a tree of keys along them.
 * SplitPath yields the component list that the three tree functions consume, so they do no
 * checking of their own. An empty list stands for the starting key itself. Name lookups go through
 * NameOrder, which makes them blind to letter case.
 */
#include "RegistryTree.h"

#include <algorithm>

namespace fake::registry {
namespace {

// Lower and upper case lie 0x20 apart in both ranges: 0xE9 folds to 0xC9. 0xF7 is the division
// sign, not a letter, and 0xFF stays as it is because its capital lies outside Latin-1.
char16_t FoldName(char16_t c) {
    const bool asciiLower = c >= u'a' && c <= u'z';
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;
    return asciiLower || latin1Lower ? static_cast<char16_t>(c - 0x20) : c;
}

// Goes down the whole subtree, because a handle may be open on any key below the one deleted.
void MarkDeleted(Key& key) {
    key.deleted = true;
    for (auto& subkey : key.subkeys) {
        MarkDeleted(*subkey.second);
    }
}

} // namespace

bool NameOrder::operator()(const std::u16string& left, const std::u16string& right) const {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(),
        [](char16_t a, char16_t b) { return FoldName(a) < FoldName(b); });
}

// Equal means that neither sorts before the other, which is the map's own test, so both agree on
// what is a duplicate.
bool SameName(const std::u16string& left, const std::u16string& right) {
    return !NameOrder()(left, right) && !NameOrder()(right, left);
}

std::optional<Path> SplitPath(const std::u16string& text) {
    std::size_t begin = !text.empty() && text[0] == u'\\' ? 1 : 0;
    std::size_t end = text.size();
    // The trailing `\` goes only if something stands before it, so a doubled `\` alone is still
    // rejected below.
    if (end > begin + 1 && text[end - 1] == u'\\') {
        --end;
    }
    Path path;
    while (begin < end) {
        std::size_t separator = std::min(text.find(u'\\', begin), end);
        if (separator == begin) {
            return std::nullopt;
        }
        path.push_back(text.substr(begin, separator - begin));
        begin = separator + 1;
        // A separator was the last character left, so an empty component follows it: `A\\` loses
        // one `\` above and fails here on the other. After a normal last component begin is end +
        // 1 instead.
        if (begin == end) {
            return std::nullopt;
        }
    }
    return path;
}

std::shared_ptr<Key> FindKey(const std::shared_ptr<Key>& from, const Path& path) {
    std::shared_ptr<Key> key = from;
    for (const std::u16string& name : path) {
        auto subkey = key->subkeys.find(name);
        if (subkey == key->subkeys.end()) {
            return nullptr;
        }
        key = subkey->second;
    }
    return key;
}

std::shared_ptr<Key> CreateKey(const std::shared_ptr<Key>& from, const Path& path) {
    std::shared_ptr<Key> key = from;
    for (const std::u16string& name : path) {
        // The lookup inserts a null pointer for a new name, which is filled at once; an existing
        // key is kept with its contents.
        std::shared_ptr<Key>& subkey = key->subkeys[name];
        if (!subkey) {
            subkey = std::make_shared<Key>();
        }
        key = subkey;
    }
    return key;
}

void DeleteKey(const std::shared_ptr<Key>& from, const Path& path) {
    // A root has no parent to be erased from, and the parent path below needs at least one
    // component.
    if (path.empty()) {
        return;
    }
    std::shared_ptr<Key> parent = FindKey(from, Path(path.begin(), path.end() - 1));
    if (!parent) {
        return;
    }
    auto key = parent->subkeys.find(path.back());
    if (key != parent->subkeys.end()) {
        // Marking comes before the erase, which may drop the last reference and free the key.
        MarkDeleted(*key->second);
        parent->subkeys.erase(key);
    }
}

} // namespace fake::registry
