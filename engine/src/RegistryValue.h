// A registry value: its name, its type and its data, all of it in one piece of the registry's
// arena.
#pragma once

#include "RegistryNames.h"

#include <cstddef>
#include <windows.h>

#include <cstdint>
#include <string_view>

namespace engine::registry {

class Value {
public:
    // With room for size bytes of data, which the caller writes at Data(); throws
    // std::length_error for a name or data larger than the registry holds.
    static Value* Make(std::u16string_view name, DWORD type, std::size_t size);
    static void Free(Value* value);

    std::u16string_view Name() const { return std::u16string_view(Units(), nameUnits_); }
    // Whether this can be the value of that name, told by its length and its first unit.
    bool MayBeNamed(std::u16string_view name) const {
        if (name.size() != nameUnits_ || name.empty()) {
            return name.size() == nameUnits_;
        }
        // A unit and its folded one differ in one bit, so most other first units fold no more.
        const char16_t asked = name[0];
        const char16_t own = Units()[0];
        return asked == own || ((asked ^ own) == 0x20 && FoldName(asked) == FoldName(own));
    }
    DWORD Type() const { return type_; }
    const BYTE* Data() const { return reinterpret_cast<const BYTE*>(Units() + nameUnits_); }
    BYTE* Data() { return reinterpret_cast<BYTE*>(Units() + nameUnits_); }
    DWORD Size() const { return dataBytes_; }

    // Whether data of this size fits the value's own piece, in place of its data.
    bool Fits(std::size_t size) const;
    // A type and a size of data the value's piece fits.
    void Retype(DWORD type, std::size_t size);

private:
    Value(std::uint32_t nameUnits, std::uint32_t dataBytes, DWORD type)
        : nameUnits_(nameUnits), dataBytes_(dataBytes), type_(type) {}
    static std::size_t PieceBytes(std::size_t nameUnits, std::size_t dataBytes);
    const char16_t* Units() const { return reinterpret_cast<const char16_t*>(this + 1); }
    char16_t* Units() { return reinterpret_cast<char16_t*>(this + 1); }

    // Followed by the name's units, then the data's bytes.
    std::uint32_t nameUnits_;
    std::uint32_t dataBytes_;
    DWORD type_;
};

inline std::u16string_view NameOf(const Value* value) {
    return value->Name();
}

inline bool MayBeNamed(const Value* value, std::u16string_view name) {
    return value->MayBeNamed(name);
}

} // namespace engine::registry
