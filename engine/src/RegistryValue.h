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

    std::u16string_view Name() const { return std::u16string_view(Units(), NameUnits()); }
    // Whether this can be the value of that name, told by its length and its first unit.
    bool MayBeNamed(std::u16string_view name) const {
        if (name.size() != NameUnits() || name.empty()) {
            return name.size() == NameUnits();
        }
        // A unit and its folded one differ in one bit, so most other first units fold no more.
        const char16_t asked = name[0];
        const char16_t own = Units()[0];
        return asked == own || ((asked ^ own) == 0x20 && FoldName(asked) == FoldName(own));
    }
    DWORD Type() const { return IsLong() ? Long().type : type_; }
    const BYTE* Data() const { return reinterpret_cast<const BYTE*>(Units() + NameUnits()); }
    BYTE* Data() { return reinterpret_cast<BYTE*>(Units() + NameUnits()); }
    DWORD Size() const { return dataBytes_; }

    // Whether data of this type and size fits the value's own piece, in place of its data.
    bool Fits(DWORD type, std::size_t size) const;
    // A type and a size of data the value's piece fits.
    void Retype(DWORD type, std::size_t size);

private:
    // Most names are short and most types small: those take half a header less. A name of
    // kLong units or more, or a larger type, keeps them in a second header before the name.
    static const std::uint16_t kLong = 0xFFFF;
    struct LongHeader {
        std::uint32_t nameUnits;
        std::uint32_t type;
    };

    Value(std::uint32_t dataBytes, std::uint16_t nameUnits, std::uint16_t type)
        : dataBytes_(dataBytes), nameUnits_(nameUnits), type_(type) {}
    static bool NeedsLong(std::size_t nameUnits, DWORD type) {
        return nameUnits >= kLong || type > 0xFFFF;
    }
    static std::size_t PieceBytes(bool isLong, std::size_t nameUnits, std::size_t dataBytes);
    bool IsLong() const { return nameUnits_ == kLong; }
    const LongHeader& Long() const { return *reinterpret_cast<const LongHeader*>(this + 1); }
    LongHeader& Long() { return *reinterpret_cast<LongHeader*>(this + 1); }
    std::size_t NameUnits() const { return IsLong() ? Long().nameUnits : nameUnits_; }
    const char16_t* Units() const {
        return reinterpret_cast<const char16_t*>(IsLong() ? static_cast<const void*>(&Long() + 1)
                                                          : static_cast<const void*>(this + 1));
    }
    char16_t* Units() { return const_cast<char16_t*>(static_cast<const Value*>(this)->Units()); }

    // Followed by the long header where there is one, the name's units, then the data's bytes.
    std::uint32_t dataBytes_;
    std::uint16_t nameUnits_;
    std::uint16_t type_;
};

inline std::u16string_view NameOf(const Value* value) {
    return value->Name();
}

inline bool MayBeNamed(const Value* value, std::u16string_view name) {
    return value->MayBeNamed(name);
}

} // namespace engine::registry
