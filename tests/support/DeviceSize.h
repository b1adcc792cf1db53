// The size a structure has on the device, which is 32-bit. A 64-bit tree widens its pointers
// and handles and can only compare with its own layout; the 32-bit tree holds the product code
// to the device's figure.
#pragma once

#include <cstddef>

template <typename Layout> constexpr std::size_t DeviceSize(std::size_t onTheDevice) {
    return sizeof(void*) == 4 ? onTheDevice : sizeof(Layout);
}
