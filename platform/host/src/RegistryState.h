// What the registry stand-in remembers between calls: the four root trees and the open handles.
#pragma once

#include "RegistryTree.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fake::registry {

// Windows answers this for a handle whose key was deleted after it was opened.
const LONG kErrorKeyDeleted = 1018;

struct OpenKey {
    std::shared_ptr<Key> key;
    // As the log shows it: the path as passed to RegOpenKeyExW, below its parent's path.
    std::string path;
};

struct PendingResize {
    std::shared_ptr<Key> key;
    std::u16string name;
    std::vector<BYTE> bytes;
};

struct State {
    State();
    std::shared_ptr<Key> roots[4];
    std::map<ULONG_PTR, OpenKey> handles;
    int opened = 0;
    int closed = 0;
    std::vector<PendingResize> resizes;
};

State& TheState();

// Null unless the key is one of the four roots.
std::shared_ptr<Key> RootKey(HKEY key);
// Null unless the key is a handle issued and not yet closed.
OpenKey* FindHandle(HKEY key);
// A root's tree or an open handle's key; null for anything else.
std::shared_ptr<Key> ResolveKey(HKEY key);
// Handles count up and are never issued twice, so a stale one stays detectable.
HKEY IssueHandle(OpenKey openKey);
// The key as the call log shows it: a root's name, "hkey:<path>", or "hkey:?".
std::string KeyArgument(HKEY key);

} // namespace fake::registry
