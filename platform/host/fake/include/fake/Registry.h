// Test side of the engine's registry: what a test puts into it, and what it can learn about the
// handles the code under test opened. Reset empties the registry.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fake {

// Keys and values are created on demand; paths are below a root, `\`-separated. An empty path
// is the root itself. A root other than the four, a path with an empty component, or one
// deeper than 512 levels throws std::invalid_argument.
void SetValue(HKEY root, const std::u16string& path, const std::u16string& name, DWORD type,
              const std::vector<BYTE>& bytes);
// REG_SZ, stored with its terminating null.
void SetString(HKEY root, const std::u16string& path, const std::u16string& name,
               const std::u16string& text);
void SetDword(HKEY root, const std::u16string& path, const std::u16string& name, DWORD value);
void CreateKey(HKEY root, const std::u16string& path);
// With its subkeys. Handles still open on them stay valid but answer ERROR_KEY_DELETED, as
// on Windows. A missing key is no error; an empty path (the root itself) deletes nothing.
void DeleteKey(HKEY root, const std::u16string& path);
void DeleteValue(HKEY root, const std::u16string& path, const std::u16string& name);

// Between the two queries a reader makes: the next time a query of this value reports a
// size without reading it (data null), the value is replaced by newBytes right after.
void ResizeValueAfterSizeQuery(HKEY root, const std::u16string& path, const std::u16string& name,
                               const std::vector<BYTE>& newBytes);

// Open handles: each entry the path as shown in the log ("Drivers\Active\10"), oldest first.
std::vector<std::string> OpenKeys(); // still open now
int KeysOpened();                    // successful RegOpenKeyExW and RegCreateKeyExW since Reset
int KeysClosed();                    // successful RegCloseKey of an opened handle since Reset

// The registry's measure of work: the subkey and value entries it has looked at since Reset.
// A call that costs the same however large the registry adds the same to it each time.
std::uint64_t EntriesVisited();

} // namespace fake
