// The device names that driver instances are known by ("COM5:"): a prefix of three
// characters, one digit and a colon. Which of them are taken, so that a driver without an
// Index of its own gets the one the device manager would give it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace scan {

// A device name has a prefix of three characters and one digit.
const std::size_t kDevicePrefixUnits = 3;
const DWORD kDeviceIndexes = 10;

// "COM" and 5 make "COM5:".
std::u16string DeviceName(const std::u16string& prefix, DWORD index);

// Prefixes compare without regard to letter case, as the device compares device names.
class DeviceNames {
public:
    bool IsTaken(const std::u16string& prefix, DWORD index) const;
    void Take(const std::u16string& prefix, DWORD index);
    // A name already given; a text of another form takes nothing.
    void TakeName(const std::u16string& name);
    // The lowest of 1 to 9, then 0, that the prefix has not taken; none when all are taken.
    std::optional<DWORD> FreeIndex(const std::u16string& prefix) const;

private:
    std::uint16_t Taken(const std::u16string& prefix) const;

    std::unordered_map<std::u16string, std::uint16_t> taken_; // bit n: index n
};

} // namespace scan
