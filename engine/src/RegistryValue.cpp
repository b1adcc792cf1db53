#include "RegistryValue.h"

#include "Arena.h"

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

std::size_t Value::PieceBytes(std::size_t nameUnits, std::size_t dataBytes) {
    return sizeof(Value) + nameUnits * sizeof(char16_t) + dataBytes;
}

Value* Value::Make(std::u16string_view name, DWORD type, std::size_t size) {
    const std::uint32_t nameUnits = Fits32(name.size());
    const std::uint32_t dataBytes = Fits32(size);
    void* piece = RegistryArena().AllocatePlain(PieceBytes(nameUnits, dataBytes));
    Value* value = new (piece) Value(nameUnits, dataBytes, type);
    std::copy(name.begin(), name.end(), value->Units());
    return value;
}

void Value::Free(Value* value) {
    RegistryArena().FreePlain(value, PieceBytes(value->nameUnits_, value->dataBytes_));
}

bool Value::Fits(std::size_t size) const {
    return size <= 0xFFFFFFFFu && Arena::AlikePlainPieces(PieceBytes(nameUnits_, dataBytes_),
                                                          PieceBytes(nameUnits_, size));
}

void Value::Retype(DWORD type, std::size_t size) {
    type_ = type;
    dataBytes_ = static_cast<std::uint32_t>(size);
}

} // namespace engine::registry
