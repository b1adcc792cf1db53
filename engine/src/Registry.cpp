// The registry by root and path, as the tests' side of it edits and asks it.
#include "RegistryPath.h"
#include "RegistryState.h"
#include "RegistryWork.h"

#include "engine/Registry.h"

#include <stdexcept>

namespace engine {
namespace {

using registry::Key;

Key& Root(HKEY root) {
    Key* key = registry::RootKey(root);
    if (!key) {
        throw std::invalid_argument("not a registry root");
    }
    return *key;
}

std::u16string_view Checked(std::u16string_view path) {
    registry::PathNames names(path);
    if (!names.Valid()) {
        throw std::invalid_argument("registry path with an empty component");
    }
    if (names.Count() > registry::kMostKeyDepth) {
        throw std::invalid_argument("registry path deeper than 512 levels");
    }
    return path;
}

Key& Create(HKEY root, std::u16string_view path) {
    Key& from = Root(root);
    return *registry::MakeKey(from, Checked(path));
}

Key* Find(HKEY root, std::u16string_view path) {
    return registry::FindKey(Root(root), Checked(path));
}

} // namespace

void ClearRegistry() {
    registry::State& state = registry::TheState();
    state.handles.Clear();
    for (std::unique_ptr<Key>& root : state.roots) {
        root = Key::Make(u"");
    }
    registry::entriesVisited = 0;
}

void CreateKeyAt(HKEY root, std::u16string_view path) {
    Create(root, path);
}

void SetValueAt(HKEY root, std::u16string_view path, std::u16string_view name, DWORD type,
                const BYTE* data, std::size_t bytes) {
    Create(root, path).SetValue(name, type, data, bytes);
}

void DeleteKeyAt(HKEY root, std::u16string_view path) {
    Key& from = Root(root);
    registry::DeleteKey(from, Checked(path));
}

void DeleteValueAt(HKEY root, std::u16string_view path, std::u16string_view name) {
    if (Key* key = Find(root, path)) {
        key->DeleteValue(name);
    }
}

bool ReplaceValueData(HKEY root, std::u16string_view path, std::u16string_view name,
                      const BYTE* data, std::size_t bytes) {
    Key* key = Find(root, path);
    registry::Value* value = key ? key->FindValue(name) : nullptr;
    if (!value) {
        return false;
    }
    value->Replace(value->Type(), data, bytes);
    return true;
}

bool IsOpenHandle(HKEY key) {
    return registry::TheState().handles.Find(key) != nullptr;
}

bool SameValue(HKEY key, std::u16string_view name, HKEY root, std::u16string_view path,
               std::u16string_view valueName) {
    Key* queried = registry::ResolveKey(key);
    Key* from = registry::RootKey(root);
    Key* target = from ? registry::FindKey(*from, path) : nullptr;
    if (!queried || queried != target) {
        return false;
    }
    const registry::Value* value = queried->FindValue(name);
    return value && value == queried->FindValue(valueName);
}

std::uint64_t EntriesVisited() {
    return registry::entriesVisited;
}

} // namespace engine
