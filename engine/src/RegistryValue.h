// A registry value: its name, its type and its data, all of it in one block.
#pragma once

#include "RegistryNames.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::registry {

class Value {
public:
    Value(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size);

    std::u16string_view Name() const { return std::u16string_view(Units(), block_->nameUnits); }
    // Whether this can be the value of that name, told by its length and its first unit.
    bool MayBeNamed(std::u16string_view name) const {
        if (name.size() != block_->nameUnits || name.empty()) {
            return name.size() == block_->nameUnits;
        }
        // A unit and its folded one differ in one bit, so most other first units fold no more.
        const char16_t asked = name[0];
        const char16_t own = Units()[0];
        return asked == own || ((asked ^ own) == 0x20 && FoldName(asked) == FoldName(own));
    }
    DWORD Type() const { return block_->type; }
    const BYTE* Data() const { return reinterpret_cast<const BYTE*>(Units() + block_->nameUnits); }
    DWORD Size() const { return block_->dataBytes; }

    // New type and data under the same name.
    void Replace(DWORD type, const BYTE* data, std::size_t size);

private:
    // Followed by the name's units, then the data's bytes.
    struct Header {
        std::uint32_t nameUnits;
        std::uint32_t dataBytes;
        DWORD type;
    };
    struct Free {
        void operator()(Header* block) const { ::operator delete(block); }
    };
    using Block = std::unique_ptr<Header, Free>;

    static Block Make(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size);
    const char16_t* Units() const { return reinterpret_cast<const char16_t*>(block_.get() + 1); }

    Block block_;
};

inline std::u16string_view NameOf(const Value& value) {
    return value.Name();
}

inline bool MayBeNamed(const Value& value, std::u16string_view name) {
    return value.MayBeNamed(name);
}

} // namespace engine::registry
