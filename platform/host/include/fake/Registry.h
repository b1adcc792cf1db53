// Test side of the registry stand-in: what a test puts into the in-memory registry, and what
// it can learn about the handles the code under test opened. Reset empties the registry.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fake {

// Keys and values are created on demand; paths are below a root, `\`-separated. An empty path
// is the root itself. A root other than the four, or a path with an empty component, throws
// std::invalid_argument.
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
int KeysOpened();                    // successful RegOpenKeyExW since Reset
int KeysClosed();                    // successful RegCloseKey of an opened handle since Reset

} // namespace fake
