// The engine's in-memory registry, from which the platforms on it answer RegOpenKeyExW,
// RegEnumKeyExW, RegQueryValueExW, RegCloseKey, RegCreateKeyExW and RegSetValueExW
// (engine/RegistryCalls.h). engine/RegFile.h fills it from exports; what follows is for the
// tests' side of the registry.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A unit of a key or value name as the registry compares names, letter case aside.
char16_t FoldedNameUnit(char16_t unit);
// Whether two names are one name, letter case aside.
bool SameFoldedName(std::u16string_view left, std::u16string_view right);
// The same for names that differ in letter case alone.
std::uint32_t FoldedNameHash(std::u16string_view name);

// Empties the four roots and forgets every open handle.
void ClearRegistry();

// Keys and values by root and `\`-separated path below it, an empty path being the root
// itself; missing keys on the path are made. A root other than the four, a path with an empty
// component, or one deeper than 512 levels throws std::invalid_argument.
void CreateKeyAt(HKEY root, std::u16string_view path);
void SetValueAt(HKEY root, std::u16string_view path, std::u16string_view name, DWORD type,
                const BYTE* data, std::size_t bytes);
// With its subkeys. Handles still open on them stay valid but answer ERROR_KEY_DELETED. A
// missing key is no error; an empty path deletes nothing.
void DeleteKeyAt(HKEY root, std::u16string_view path);
void DeleteValueAt(HKEY root, std::u16string_view path, std::u16string_view name);
// The value's new data, its type kept; false when there is no such value.
bool ReplaceValueData(HKEY root, std::u16string_view path, std::u16string_view name,
                      const BYTE* data, std::size_t bytes);

// Whether the registry handed out the handle and has neither closed nor forgotten it.
bool IsOpenHandle(HKEY key);
// Whether the value `name` of `key` (a root or an open handle) is the value `valueName` of the
// key at `path` below `root`.
bool SameValue(HKEY key, std::u16string_view name, HKEY root, std::u16string_view path,
               std::u16string_view valueName);

// The subkey and value entries the registry has looked at since it was last emptied: a call
// that costs the same however large the registry adds the same to it each time.
std::uint64_t EntriesVisited();

} // namespace engine
