/*
 * Finds resources in a module and hands out their bytes or their numbers. The bytes are a pointer
 * into the loaded module, not a copy, so they can be used only while it stays loaded. The
 * enumeration separates numbered resources from named ones: the numbers are returned in ascending
 * order, while the names are printed as report lines at once and do not reach the caller.
 */
#include "ResourceData.h"

#include "Format.h"
#include "Report.h"

#include <algorithm>

namespace probe {

std::optional<ResourceBytes> LoadResourceBytes(HMODULE module, LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return std::nullopt;
    }
    return ResourceBytes{static_cast<const BYTE*>(data), SizeofResource(module, found)};
}

namespace {

struct Collected {
    std::vector<WORD> numbers;
    std::vector<std::wstring> names;
};

BOOL CALLBACK Collect(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR context) {
    auto* collected = reinterpret_cast<Collected*>(context);
    if (IS_INTRESOURCE(name)) {
        collected->numbers.push_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    } else {
        // Stores a copy of the characters, since the pointer is not promised to outlive the
        // callback.
        collected->names.push_back(name);
    }
    return TRUE;
}

} // namespace

std::vector<WORD> ResourceNumbers(HMODULE module, LPCWSTR type, const std::wstring& typeLabel) {
    Collected collected;
    EnumResourceNamesW(module, type, Collect, reinterpret_cast<LONG_PTR>(&collected));
    for (const std::wstring& name : collected.names) {
        Line(typeLabel + L" named " + e2e::Quoted(name));
    }
    std::sort(collected.numbers.begin(), collected.numbers.end());
    return collected.numbers;
}

} // namespace probe
