// What tests put into the engine's registry and learn from it.
#include "RegistryRecord.h"

#include "engine/Registry.h"
#include "fake/Registry.h"

namespace {

// The low byte goes first whatever the host's own byte order is: u"A" with its null becomes 41 00
// 00 00.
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

void SetValue(HKEY root, const std::u16string& path, const std::u16string& name, DWORD type,
              const std::vector<BYTE>& bytes) {
    engine::SetValueAt(root, path, name, type, bytes.data(), bytes.size());
}

void SetString(HKEY root, const std::u16string& path, const std::u16string& name,
               const std::u16string& text) {
    // The null is part of the stored data and counts in its size: u"10" takes 6 bytes, an empty
    // text 2.
    SetValue(root, path, name, REG_SZ, LittleEndian(text + u'\0'));
}

void SetDword(HKEY root, const std::u16string& path, const std::u16string& name, DWORD value) {
    const std::vector<BYTE> bytes = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                     static_cast<BYTE>(value >> 16),
                                     static_cast<BYTE>(value >> 24)};
    SetValue(root, path, name, REG_DWORD, bytes);
}

void CreateKey(HKEY root, const std::u16string& path) {
    engine::CreateKeyAt(root, path);
}

void DeleteKey(HKEY root, const std::u16string& path) {
    engine::DeleteKeyAt(root, path);
}

void DeleteValue(HKEY root, const std::u16string& path, const std::u16string& name) {
    engine::DeleteValueAt(root, path, name);
}

// The key is made at once, but the new bytes only wait in the record until RegQueryValueExW
// answers a size query for this value. Each entry serves one such query, so two entries for the
// same value are used up in the order they were added.
void ResizeValueAfterSizeQuery(HKEY root, const std::u16string& path, const std::u16string& name,
                               const std::vector<BYTE>& newBytes) {
    engine::CreateKeyAt(root, path);
    registry::TheRecord().resizes.push_back(registry::PendingResize{root, path, name, newBytes});
}

std::vector<std::string> OpenKeys() {
    std::vector<std::string> paths;
    for (const registry::OpenedKey& key : registry::TheRecord().open) {
        // An entry whose handle the engine no longer knows is passed over here, not removed from
        // the record.
        if (registry::StillOpen(key)) {
            paths.push_back(key.path);
        }
    }
    return paths;
}

// Counts handles from RegCreateKeyExW as well; a scripted answer returns before the record is
// touched and does not count.
int KeysOpened() {
    return registry::TheRecord().opened;
}

int KeysClosed() {
    return registry::TheRecord().closed;
}

std::uint64_t EntriesVisited() {
    return engine::EntriesVisited();
}

} // namespace fake
