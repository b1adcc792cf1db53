/*
 * Shows a visitor the keys and values under four roots, a key before its subkeys and the subkeys
 * in name order. Depth is kept in a vector of levels instead of recursion, and one path string
 * serves them all. The levels hold plain pointers to keys, so the visitor must not change the tree
 * meanwhile.
 */
#include "engine/RegistryWalk.h"

#include "RegistryState.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// In the order of the state's roots, as one index serves both.
const char16_t* const kRootNames[] = {u"HKEY_CLASSES_ROOT", u"HKEY_CURRENT_USER",
                                      u"HKEY_LOCAL_MACHINE", u"HKEY_USERS"};

struct Level {
    const registry::Key* key;
    std::size_t nextSubkey;
    std::size_t pathLength; // of the path up to and with this key
};

void VisitKey(const registry::Key& key, const std::u16string& path, RegistryVisitor& visitor) {
    visitor.Key(path, key.ValueCount(), key.SubkeyCount());
    for (std::size_t i = 0; i < key.ValueCount(); ++i) {
        const registry::Value& value = key.ValueAt(i);
        visitor.Value(WalkedValue{value.Name(), value.Type(), value.Data(), value.Size()});
    }
}

void WalkRoot(const registry::Key& root, const char16_t* rootName, RegistryVisitor& visitor) {
    std::u16string path = rootName;
    VisitKey(root, path, visitor);
    std::vector<Level> levels{Level{&root, 0, path.size()}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.nextSubkey == level.key->SubkeyCount()) {
            levels.pop_back();
            continue;
        }
        // The index moves on before the push below, which may move the levels and leave this
        // reference dangling.
        const registry::Key& subkey = level.key->SubkeyInOrder(level.nextSubkey++);
        // Cuts off what an earlier subkey left: HKEY_USERS\A\B goes back to 10 units before A's
        // sibling is added.
        path.resize(level.pathLength);
        path += u'\\';
        path += subkey.Name();
        VisitKey(subkey, path, visitor);
        levels.push_back(Level{&subkey, 0, path.size()});
    }
}

} // namespace

void WalkRegistry(RegistryVisitor& visitor) {
    registry::State& state = registry::TheState();
    for (std::size_t i = 0; i < sizeof kRootNames / sizeof kRootNames[0]; ++i) {
        WalkRoot(*state.roots[i], kRootNames[i], visitor);
    }
}

} // namespace engine
