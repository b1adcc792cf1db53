#include "RegistryState.h"

namespace host::registry {
namespace {

const ULONG_PTR kFirstRoot = 0x80000000;
const ULONG_PTR kRootCount = 4;

} // namespace

State::State() {
    for (std::unique_ptr<Key>& root : roots) {
        root = std::make_unique<Key>(u"");
    }
}

State& TheState() {
    static State state;
    return state;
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

} // namespace host::registry
