/*
 * Makes, measures and rewrites registry values that hold header, name and data in one arena piece.
 * Make picks the short or the long header, and the piece's size is worked out again from that form
 * and the stored lengths wherever it is needed. Retype changes the header alone, so it may follow
 * only a Fits that said yes.
 */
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

std::size_t Value::PieceBytes(bool isLong, std::size_t nameUnits, std::size_t dataBytes) {
    return sizeof(Value) + (isLong ? sizeof(LongHeader) : 0) + nameUnits * sizeof(char16_t) +
           dataBytes;
}

Value* Value::Make(std::u16string_view name, DWORD type, std::size_t size) {
    const std::uint32_t nameUnits = Fits32(name.size());
    const std::uint32_t dataBytes = Fits32(size);
    const bool isLong = NeedsLong(nameUnits, type);
    // A 3-unit name with 4 bytes of data takes 8 + 6 + 4 = 18 bytes, or 26 with the long header.
    void* piece = RegistryArena().AllocatePlain(PieceBytes(isLong, nameUnits, dataBytes));
    // kLong in place of the name's length marks the long form; the real length and type then go
    // into the second header.
    Value* value = isLong ? new (piece) Value(dataBytes, kLong, 0)
                          : new (piece) Value(dataBytes, static_cast<std::uint16_t>(nameUnits),
                                              static_cast<std::uint16_t>(type));
    if (isLong) {
        value->Long() = LongHeader{nameUnits, type};
    }
    std::copy(name.begin(), name.end(), value->Units());
    return value;
}

void Value::Free(Value* value) {
    // After a Retype this may not be the size Make asked for, but Fits let it pass only where the
    // arena holds both sizes alike.
    RegistryArena().FreePlain(value,
                              PieceBytes(value->IsLong(), value->NameUnits(), value->dataBytes_));
}

bool Value::Fits(DWORD type, std::size_t size) const {
    const std::size_t nameUnits = NameUnits();
    // The form cannot change in place, since the name would have to move: going from type 1 to
    // 0x10000 needs a new value.
    return size <= 0xFFFFFFFFu && NeedsLong(nameUnits, type) == IsLong() &&
           Arena::AlikePlainPieces(PieceBytes(IsLong(), nameUnits, dataBytes_),
                                   PieceBytes(IsLong(), nameUnits, size));
}

void Value::Retype(DWORD type, std::size_t size) {
    if (IsLong()) {
        Long().type = type;
    } else {
        type_ = static_cast<std::uint16_t>(type);
    }
    dataBytes_ = static_cast<std::uint32_t>(size);
}

} // namespace engine::registry
