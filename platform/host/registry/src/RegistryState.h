// What the registry holds between calls: the four root trees and the open handles.
#pragma once

#include "HandleTable.h"
#include "RegistryTree.h"

#include <windows.h>

#include <memory>

namespace host::registry {

// Windows answers this for a handle whose key was deleted after it was opened.
const LONG kErrorKeyDeleted = 1018;

struct State {
    State();
    std::unique_ptr<Key> roots[4];
    HandleTable handles; // goes before the roots do
};

State& TheState();

// Null unless the key is one of the four roots.
Key* RootKey(HKEY key);
// A root's tree or an open handle's key, which may be deleted; null for anything else.
Key* ResolveKey(HKEY key);

// Whether the four roots hold no key and no value.
bool RootsHoldNothing();
// Takes every key and value out of the roots; the roots themselves, and their handles, stay.
void EmptyRoots();

} // namespace host::registry
