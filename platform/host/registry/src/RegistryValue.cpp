/*
 * Lays a value out as one block of 16-bit units, the name first and the data right behind it, both
 * when it is made and when its data is replaced.
 */
#include "RegistryValue.h"

#include <algorithm>
#include <stdexcept>

namespace host::registry {
namespace {

std::uint32_t Fits32(std::size_t size) {
    if (size > 0xFFFFFFFFu) {
        throw std::length_error("registry value larger than 4 GiB");
    }
    return static_cast<std::uint32_t>(size);
}

std::unique_ptr<char16_t[]> Block(std::u16string_view name, const BYTE* data, std::size_t size) {
    // An odd size is rounded up to a whole unit: a 2-unit name with 3 bytes takes 4 units.
    std::unique_ptr<char16_t[]> block(new char16_t[name.size() + (size + 1) / 2]);
    std::copy(name.begin(), name.end(), block.get());
    std::copy(data, data + size, reinterpret_cast<BYTE*>(block.get() + name.size()));
    return block;
}

} // namespace

Value::Value(std::u16string_view name, DWORD type, const BYTE* data, std::size_t size)
    : block_(Block(name, data, size)), nameUnits_(Fits32(name.size())), dataBytes_(Fits32(size)),
      type_(type), foldedFirst_(name.empty() ? 0 : FoldName(name[0])) {}

void Value::Replace(DWORD type, const BYTE* data, std::size_t size) {
    const std::uint32_t bytes = Fits32(size);
    // The new block is complete before the old one is freed, so the name, and data that points
    // into this value, can still be read; if Block throws, the value is unchanged.
    block_ = Block(Name(), data, size);
    dataBytes_ = bytes;
    type_ = type;
}

} // namespace host::registry
