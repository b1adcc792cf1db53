// Every key and value of the engine's registry, for tools that write it out whole.
#pragma once

#include "win/base.h"

#include <cstddef>
#include <string_view>

namespace engine {

struct WalkedValue {
    std::u16string_view name; // empty for the default value
    DWORD type;
    const BYTE* data;
    DWORD size;
};

class RegistryVisitor {
public:
    virtual ~RegistryVisitor() = default;
    // A key by its full path ("HKEY_LOCAL_MACHINE\Drivers"; a root by its name alone), before
    // its values and its subkeys.
    virtual void Key(std::u16string_view path, std::size_t valueCount, std::size_t subkeyCount) = 0;
    virtual void Value(const WalkedValue& value) = 0;
};

// The roots in the order HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS;
// below each key its values, then its subkeys in the enumeration's order, each with all below
// it. The walk keeps one path and a position per level, however large the registry.
void WalkRegistry(RegistryVisitor& visitor);

} // namespace engine
