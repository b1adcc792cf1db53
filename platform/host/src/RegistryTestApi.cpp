// What tests put into the registry stand-in and learn from it.
#include "RegistryState.h"

#include "fake/Registry.h"

#include <stdexcept>

using namespace fake::registry;

namespace {

// Tests address keys from a root only; an open handle is refused with an exception, as is any
// other value.
std::shared_ptr<Key> Root(HKEY root) {
    std::shared_ptr<Key> key = RootKey(root);
    if (!key) {
        throw std::invalid_argument("not a registry root");
    }
    return key;
}

Path Components(const std::u16string& path) {
    std::optional<Path> components = SplitPath(path);
    if (!components) {
        throw std::invalid_argument("registry path with an empty component");
    }
    return *components;
}

// Creates whatever is missing along the path and returns the last key, so callers need not build
// parents first.
std::shared_ptr<Key> Create(HKEY root, const std::u16string& path) {
    return CreateKey(Root(root), Components(path));
}

// Stores the low byte first whatever the host's own byte order: 0x0041 becomes 41 00.
std::vector<BYTE> LittleEndian(const std::u16string& units) {
    std::vector<BYTE> bytes;
    for (char16_t unit : units) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

} // namespace

namespace fake {

// Replaces type and bytes of a value whose name differs only in case; the map then keeps the
// earlier spelling.
void SetValue(HKEY root, const std::u16string& path, const std::u16string& name, DWORD type,
              const std::vector<BYTE>& bytes) {
    Create(root, path)->values[name] = Value{type, bytes};
}

void SetString(HKEY root, const std::u16string& path, const std::u16string& name,
               const std::u16string& text) {
    // The terminator is stored as part of the value, so `COM1` takes 10 bytes, not 8.
    SetValue(root, path, name, REG_SZ, LittleEndian(text + u'\0'));
}

void SetDword(HKEY root, const std::u16string& path, const std::u16string& name, DWORD value) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    const std::vector<BYTE> bytes = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                     static_cast<BYTE>(value >> 16),
                                     static_cast<BYTE>(value >> 24)};
    SetValue(root, path, name, REG_DWORD, bytes);
}

void CreateKey(HKEY root, const std::u16string& path) {
    Create(root, path);
}

// An empty path names the root itself and deletes nothing.
void DeleteKey(HKEY root, const std::u16string& path) {
    registry::DeleteKey(Root(root), Components(path));
}

void DeleteValue(HKEY root, const std::u16string& path, const std::u16string& name) {
    // Looks the key up without creating it, so a missing key or value leaves the tree as it was.
    if (std::shared_ptr<Key> key = FindKey(Root(root), Components(path))) {
        key->values.erase(name);
    }
}

// Queues the bytes for the next successful size query of this value. The key is created if missing
// but the value is not, and the entry waits until the value exists. It is tied to this key object,
// so a key deleted and created again does not inherit it.
void ResizeValueAfterSizeQuery(HKEY root, const std::u16string& path, const std::u16string& name,
                               const std::vector<BYTE>& newBytes) {
    TheState().resizes.push_back(PendingResize{Create(root, path), name, newBytes});
}

std::vector<std::string> OpenKeys() {
    std::vector<std::string> paths;
    // The map is ordered by handle number and numbers count up, so the paths come out in the order
    // the handles were opened.
    for (const auto& handle : TheState().handles) {
        paths.push_back(handle.second.path);
    }
    return paths;
}

int KeysOpened() {
    return TheState().opened;
}

int KeysClosed() {
    return TheState().closed;
}

} // namespace fake
