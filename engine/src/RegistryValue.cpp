#include "RegistryValue.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace engine::registry {
namespace {

std::uint32_t Fits32(std::size_t size) {
    if (size > 0xFFFFFFFFu) {
        throw std::length_error("registry value larger than 4 GiB");
    }
    return static_cast<std::uint32_t>(size);
}

} // namespace

Value::Block Value::Make(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size) {
    const std::uint32_t nameUnits = Fits32(name.size());
    const std::uint32_t dataBytes = Fits32(size);
    void* memory = ::operator new(sizeof(Header) + name.size() * sizeof(char16_t) + size);
    Block block(new (memory) Header{nameUnits, dataBytes, type});
    char16_t* units = reinterpret_cast<char16_t*>(block.get() + 1);
    std::copy(name.begin(), name.end(), units);
    std::copy(data, data + size, reinterpret_cast<BYTE*>(units + name.size()));
    return block;
}

Value::Value(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size)
    : block_(Make(name, type, data, size)) {}

void Value::Replace(DWORD type, const BYTE* data, std::size_t size) {
    block_ = Make(Name(), type, data, size);
}

} // namespace engine::registry
