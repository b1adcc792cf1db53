// The version block as stored: a tree of nodes, each a length, a value length, a type
// (0 binary, 1 text), a key, a value and children, each part starting on 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

struct VersionNode {
    std::uint16_t length = 0;
    std::uint16_t valueLength = 0; // in characters for text, in bytes for binary
    std::uint16_t type = 0;
    std::u16string key;
    std::vector<std::uint8_t> value;
    std::vector<VersionNode> children;

    // The text value's characters as stored, terminating zero included.
    std::u16string TextValue() const;
    const VersionNode* Child(const std::u16string& childKey) const;
};

// Throws unless the nodes fit their stated lengths and the root fills the data.
VersionNode ReadVersionInfo(const std::vector<std::uint8_t>& data);

constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t structureVersion = 0;
    std::uint32_t fileVersionHigh = 0;
    std::uint32_t fileVersionLow = 0;
    std::uint32_t productVersionHigh = 0;
    std::uint32_t productVersionLow = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateHigh = 0;
    std::uint32_t fileDateLow = 0;
};

constexpr std::size_t kFixedFileInfoSize = 52;

// Throws unless the value is exactly one fixed part.
FixedFileInfo ReadFixedFileInfo(const std::vector<std::uint8_t>& value);

} // namespace resources
