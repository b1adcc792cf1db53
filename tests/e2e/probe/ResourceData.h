// Resources of the program file, found and loaded by the platform.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace probe {

struct ResourceBytes {
    const BYTE* data;
    DWORD size;
};

std::optional<ResourceBytes> LoadResourceBytes(HMODULE module, LPCWSTR type, LPCWSTR name);

// The numbers of the resources of one type, ascending. A resource named by a string is
// reported as a line of its own, since the set names all of its resources by number.
std::vector<WORD> ResourceNumbers(HMODULE module, LPCWSTR type, const std::wstring& typeLabel);

} // namespace probe
