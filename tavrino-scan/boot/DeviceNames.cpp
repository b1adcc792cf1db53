/*
 * Keeps one bit mask of taken indexes per prefix, under the prefix folded to capitals. Names enter
 * either as prefix and index or as a whole text taken apart by TakeName, and both ways end in
 * Take.
 */
#include "boot/DeviceNames.h"

namespace scan {
namespace {

// Folds a to z only; other characters must match exactly.
std::u16string Folded(const std::u16string& prefix) {
    std::u16string folded = prefix;
    for (char16_t& unit : folded) {
        if (unit >= u'a' && unit <= u'z') {
            unit = static_cast<char16_t>(unit - u'a' + u'A');
        }
    }
    return folded;
}

} // namespace

std::u16string DeviceName(const std::u16string& prefix, DWORD index) {
    // Holds for 0 to 9 only: an index of 10 would put a second colon in the digit's place.
    return prefix + static_cast<char16_t>(u'0' + index) + u':';
}

bool DeviceNames::IsTaken(const std::u16string& prefix, DWORD index) const {
    // The range test comes first so that a large index never reaches the shift.
    return index < kDeviceIndexes && (Taken(prefix) & (1u << index)) != 0;
}

void DeviceNames::Take(const std::u16string& prefix, DWORD index) {
    if (index < kDeviceIndexes) {
        taken_[Folded(prefix)] |= static_cast<std::uint16_t>(1u << index);
    }
}

void DeviceNames::TakeName(const std::u16string& name) {
    if (name.size() != kDevicePrefixUnits + 2 || name.back() != u':') {
        return;
    }
    const char16_t digit = name[kDevicePrefixUnits];
    if (digit >= u'0' && digit <= u'9') {
        Take(name.substr(0, kDevicePrefixUnits), static_cast<DWORD>(digit - u'0'));
    }
}

std::optional<DWORD> DeviceNames::FreeIndex(const std::u16string& prefix) const {
    const std::uint16_t taken = Taken(prefix);
    for (DWORD step = 1; step <= kDeviceIndexes; ++step) {
        // Steps 1 to 10 give the indexes 1 to 9, then 0. With 1 and 2 taken the mask is 0x6 and
        // the answer 3.
        const DWORD index = step % kDeviceIndexes;
        if ((taken & (1u << index)) == 0) {
            return index;
        }
    }
    return std::nullopt;
}

std::uint16_t DeviceNames::Taken(const std::u16string& prefix) const {
    const auto found = taken_.find(Folded(prefix));
    return found == taken_.end() ? 0 : found->second;
}

} // namespace scan
