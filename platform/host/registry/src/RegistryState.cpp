#include "RegistryState.h"

#include <string>

namespace host::registry {
namespace {

const ULONG_PTR kFirstRoot = 0x80000000;
const ULONG_PTR kRootCount = 4;

} // namespace

State::State() {
    for (std::unique_ptr<Key>& root : roots) {
        root = Key::Make(u"");
    }
}

// Never destroyed: the registry goes with the process, and taking a large one apart key by key
// at exit only costs a tool's user time.
State& TheState() {
    static State* const state = new State;
    return *state;
}

Key* RootKey(HKEY key) {
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(key);
    return value >= kFirstRoot && value < kFirstRoot + kRootCount
               ? TheState().roots[value - kFirstRoot].get()
               : nullptr;
}

Key* ResolveKey(HKEY key) {
    Key* root = RootKey(key);
    return root ? root : TheState().handles.Find(key);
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

} // namespace host::registry
