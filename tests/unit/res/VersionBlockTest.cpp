#include "CompiledResources.h"
#include "VersionInfo.h"

#include "engine/Utf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace resources {
namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

// Throws when the block is missing because a fatal gtest assertion returns without a value, which
// a function with a result cannot do.
VersionNode ReadBlock() {
    const Resource* resource = Lookup(CompiledResources(), kVersion, 1);
    if (resource == nullptr) {
        throw std::runtime_error("no version block 1");
    }
    return ReadVersionInfo(resource->data);
}

std::vector<std::string> Keys(const VersionNode& node) {
    std::vector<std::string> keys;
    for (const VersionNode& child : node.children) {
        keys.push_back(engine::ToUtf8(child.key));
    }
    return keys;
}

TEST(VersionBlock, FixedPartGivesVersionOneZeroZeroOne) {
    const VersionNode root = ReadBlock();
    EXPECT_EQ(u"VS_VERSION_INFO", root.key);
    EXPECT_EQ(kBinary, root.type);
    EXPECT_EQ(kFixedFileInfoSize, root.valueLength);
    const FixedFileInfo info = ReadFixedFileInfo(root.value);
    EXPECT_EQ(kFixedFileInfoSignature, info.signature);
    EXPECT_EQ(0x00010000u, info.structureVersion);
    // Each 32-bit half packs two 16-bit numbers, the upper one first: 0x00010000 is 1 and 0, and
    // 0x00000001 is 0 and 1.
    EXPECT_EQ(0x00010000u, info.fileVersionHigh) << "1.0";
    EXPECT_EQ(0x00000001u, info.fileVersionLow) << "0.1";
    EXPECT_EQ(0x00010000u, info.productVersionHigh);
    EXPECT_EQ(0x00000001u, info.productVersionLow);
    EXPECT_EQ(0x3Fu, info.fileFlagsMask);
    EXPECT_EQ(0u, info.fileFlags);
    EXPECT_EQ(0x4u, info.fileOs) << "32-bit Windows";
    EXPECT_EQ(0x1u, info.fileType) << "an application";
    EXPECT_EQ(0u, info.fileSubtype);
    EXPECT_EQ(0u, info.fileDateHigh);
    EXPECT_EQ(0u, info.fileDateLow);
}

TEST(VersionBlock, HoldsOneEnglishUnicodeStringBlockAndTheTranslation) {
    const VersionNode root = ReadBlock();
    EXPECT_EQ((std::vector<std::string>{"StringFileInfo", "VarFileInfo"}), Keys(root));
    const VersionNode* strings = root.Child(u"StringFileInfo");
    ASSERT_NE(nullptr, strings);
    // The key spells the language and the code page in hexadecimal: 0409, then 04B0 for 1200.
    EXPECT_EQ(std::vector<std::string>{"040904B0"}, Keys(*strings));
}

TEST(VersionBlock, StringBlockHoldsTheStandardEntries) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FileDescription", "Lists the serial ports of the device"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Tavrino"},
        {"LegalCopyright", "Copyright (C) The Tavrino developers"},
        {"OriginalFilename", "Tavrino.exe"},
        {"ProductName", "Tavrino"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    const VersionNode root = ReadBlock();
    const VersionNode* strings = root.Child(u"StringFileInfo");
    ASSERT_NE(nullptr, strings);
    const VersionNode* block = strings->Child(u"040904B0");
    ASSERT_NE(nullptr, block);
    std::vector<std::pair<std::string, std::string>> actual;
    for (const VersionNode& entry : block->children) {
        SCOPED_TRACE(engine::ToUtf8(entry.key));
        EXPECT_EQ(kText, entry.type);
        const std::u16string value = entry.TextValue();
        EXPECT_EQ(entry.valueLength, value.size()) << "length in characters, zero included";
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(u'\0', value.back());
        actual.emplace_back(engine::ToUtf8(entry.key),
                            engine::ToUtf8(value.substr(0, value.size() - 1)));
    }
    EXPECT_EQ(expected, actual);
}

TEST(VersionBlock, TranslationIsEnglishUnitedStatesInUnicode) {
    const VersionNode root = ReadBlock();
    const VersionNode* info = root.Child(u"VarFileInfo");
    ASSERT_NE(nullptr, info);
    // Requiring exactly this key also ensures that children[0] exists.
    ASSERT_EQ(std::vector<std::string>{"Translation"}, Keys(*info));
    const VersionNode& translation = info->children[0];
    EXPECT_EQ(kBinary, translation.type);
    // Language 0x0409, code page 1200 (0x04B0), each 16 bits little-endian.
    EXPECT_EQ((std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04}), translation.value);
}

} // namespace
} // namespace resources
