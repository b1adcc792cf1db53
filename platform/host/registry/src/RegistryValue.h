// A registry value: its name, its type and its data, the name and the data in one block.
#pragma once

#include "RegistryNames.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace host::registry {

class Value {
public:
    Value(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size);

    std::u16string_view Name() const { return std::u16string_view(block_.get(), nameUnits_); }
    // Whether this can be the value of that name, told without reading the value's block.
    bool MayBeNamed(std::u16string_view name) const {
        return name.size() == nameUnits_ && (name.empty() || FoldName(name[0]) == foldedFirst_);
    }
    DWORD Type() const { return type_; }
    const BYTE* Data() const { return reinterpret_cast<const BYTE*>(block_.get() + nameUnits_); }
    DWORD Size() const { return dataBytes_; }

    // New type and data under the same name.
    void Replace(DWORD type, const BYTE* data, std::size_t size);

private:
    std::unique_ptr<char16_t[]> block_;
    std::uint32_t nameUnits_;
    std::uint32_t dataBytes_;
    DWORD type_;
    char16_t foldedFirst_;
};

inline std::u16string_view NameOf(const Value& value) {
    return value.Name();
}

inline bool MayBeNamed(const Value& value, std::u16string_view name) {
    return value.MayBeNamed(name);
}

} // namespace host::registry
