// What the registry holds between calls: the four root trees and the open handles.
#pragma once

#include "HandleTable.h"
#include "RegistryTree.h"

#include <windows.h>

#include <memory>

namespace engine::registry {

// Windows answers this for a handle whose key was deleted after it was opened.
const LONG kErrorKeyDeleted = 1018;

struct State {
    State();
    std::unique_ptr<Key> roots[4];
    HandleTable handles; // goes before the roots do
};

// Never destroyed: the registry goes with the process, and taking a large one apart key by key
// at exit only costs a tool's user time.
inline State& TheState() {
    static State* const state = new State;
    return *state;
}

// The roots' handles, HKEY_CLASSES_ROOT and the three after it.
const ULONG_PTR kFirstRoot = 0x80000000;
const ULONG_PTR kRootCount = 4;

// Null unless the key is one of the four roots.
Key* RootKey(HKEY key);

// A root's tree or an open handle's key, which may be deleted; null for anything else. Every
// call on a key starts here.
inline Key* ResolveKey(HKEY key) {
    State& state = TheState();
    const ULONG_PTR root = reinterpret_cast<ULONG_PTR>(key) - kFirstRoot;
    return root < kRootCount ? state.roots[root].get() : state.handles.Find(key);
}

// Whether the four roots hold no key and no value.
bool RootsHoldNothing();
// Takes every key and value out of the roots; the roots themselves, and their handles, stay.
void EmptyRoots();

} // namespace engine::registry
