#include "RegistryState.h"

#include <string>

namespace engine::registry {

State::State() {
    for (std::unique_ptr<Key>& root : roots) {
        root = Key::Make(u"");
    }
}

Key* RootKey(HKEY key) {
    const ULONG_PTR root = reinterpret_cast<ULONG_PTR>(key) - kFirstRoot;
    return root < kRootCount ? TheState().roots[root].get() : nullptr;
}

bool RootsHoldNothing() {
    for (const std::unique_ptr<Key>& root : TheState().roots) {
        if (root->SubkeyCount() != 0 || root->ValueCount() != 0) {
            return false;
        }
    }
    return true;
}

void EmptyRoots() {
    for (const std::unique_ptr<Key>& root : TheState().roots) {
        while (root->SubkeyCount() != 0) {
            const std::u16string name(root->SubkeyInOrder(0).Name());
            Discard(root->TakeSubkey(name));
        }
        while (root->ValueCount() != 0) {
            const std::u16string name(root->ValueAt(0).Name());
            root->DeleteValue(name);
        }
    }
}

} // namespace engine::registry
