/*
 * Checks the compiled icon from its group directory down to single pixels, then against the icon
 * file in the source tree. The group gives the ids by which the images are found, and decoding an
 * image already verifies its exact size. Helpers throw when a resource is missing, which
 * GoogleTest reports as a failure of the test that asked.
 */
#include "Icon.h"
#include "CompiledResources.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace resources {
namespace {

struct ExpectedImage {
    std::uint16_t id;
    std::uint8_t size; // width and height
};

// Listed in the order of the group's entries, since the group test compares them by position.
const ExpectedImage kImages[] = {{1, 32}, {2, 16}};

// The standard 16-colour palette, 0xRRGGBB
const std::uint32_t kPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Throwing instead of returning null lets callers use the result directly. The reference points
// into the shared resource set, so it stays valid after the call.
const Resource& Image(std::uint16_t id) {
    const Resource* resource = Lookup(CompiledResources(), kIcon, id);
    if (resource == nullptr) {
        throw std::runtime_error("no icon image " + std::to_string(id));
    }
    return *resource;
}

GroupIcon ReadGroup() {
    const Resource* resource = Lookup(CompiledResources(), kGroupIcon, 128);
    if (resource == nullptr) {
        throw std::runtime_error("no icon group 128");
    }
    return ReadGroupIcon(resource->data);
}

TEST(IconGroup, NamesTheTwoSixteenColourImages) {
    const GroupIcon group = ReadGroup();
    EXPECT_EQ(0, group.reserved);
    EXPECT_EQ(1, group.type) << "an icon, not a cursor";
    // The loop indexes the expected images by entry number, so a longer group has to stop the test
    // here.
    ASSERT_EQ(std::size(kImages), group.entries.size());
    for (std::size_t i = 0; i < group.entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const GroupIconEntry& entry = group.entries[i];
        EXPECT_EQ(kImages[i].id, entry.id);
        EXPECT_EQ(kImages[i].size, entry.format.width);
        EXPECT_EQ(kImages[i].size, entry.format.height);
        EXPECT_EQ(16, entry.format.colourCount);
        EXPECT_EQ(0, entry.format.reserved);
        EXPECT_EQ(1, entry.format.planes);
        EXPECT_EQ(4, entry.format.bitCount);
        // The directory repeats the size of each image resource: for 32 by 32 that is a 40-byte
        // header, 64 of palette, 512 of colour and 128 of mask, 744 in all.
        EXPECT_EQ(Image(entry.id).data.size(), entry.format.bytes);
    }
}

TEST(IconImage, EachIsAFourBitBitmapWithItsMask) {
    for (const ExpectedImage& expected : kImages) {
        SCOPED_TRACE("icon " + std::to_string(expected.id));
        const std::vector<std::uint8_t>& data = Image(expected.id).data;
        const IconImage image = ReadIconImage(data); // throws unless sized exactly
        EXPECT_EQ(40u, image.header.size);
        EXPECT_EQ(expected.size, image.header.width);
        // The 32-pixel icon therefore has 64 in its header, and the 16-pixel one 32.
        EXPECT_EQ(2 * expected.size, image.header.height) << "colour bits and mask";
        EXPECT_EQ(1, image.header.planes);
        EXPECT_EQ(4, image.header.bitCount);
        EXPECT_EQ(0u, image.header.compression);
        // The header's image size leaves out the header and palette: 512 + 128 = 640 bytes for the
        // larger icon, 128 + 64 = 192 for the smaller.
        EXPECT_EQ(image.colourBits.size() + image.maskBits.size(), image.header.imageSize);
        // In a bitmap header zero stands for the full palette of the bit depth, here 2 to the
        // power of 4.
        EXPECT_EQ(0u, image.header.coloursUsed) << "all 16 colours";
        EXPECT_EQ(std::vector<std::uint32_t>(std::begin(kPalette), std::end(kPalette)),
                  image.palette);
    }
}

// Where the mask lets the screen through, the colour must be black or it tints the screen.
TEST(IconImage, TransparentPixelsAreBlackAndThePictureIsNotEmpty) {
    for (const ExpectedImage& expected : kImages) {
        SCOPED_TRACE("icon " + std::to_string(expected.id));
        const IconImage image = ReadIconImage(Image(expected.id).data);
        int opaque = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.Transparent(x, y)) {
                    // Index 0 is black in the palette that the test above compares in full.
                    EXPECT_EQ(0u, image.ColourIndex(x, y)) << "at " << x << ", " << y;
                } else {
                    ++opaque;
                }
            }
        }
        // Together the two bounds rule out a mask that hides everything and one that hides
        // nothing; either could pass the colour check alone.
        EXPECT_GT(opaque, 0);
        EXPECT_LT(opaque, image.Width() * image.Height()) << "some pixels let the screen through";
    }
}

TEST(IconImage, AreTheImagesOfTheCommittedIconFile) {
    const std::vector<IcoFileEntry> file =
        ReadIcoFile(ReadFileBytes(TAVRINO_SOURCE_DIR "/res/tavrino.ico"));
    const GroupIcon group = ReadGroup();
    // Images are paired by position, so the group must keep the file's order as well as its count.
    ASSERT_EQ(file.size(), group.entries.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const IconFormat& stored = group.entries[i].format;
        EXPECT_EQ(file[i].format.width, stored.width);
        EXPECT_EQ(file[i].format.height, stored.height);
        EXPECT_EQ(file[i].format.bytes, stored.bytes);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing hundreds of bytes; the trace
        // above tells which image differs.
        EXPECT_TRUE(file[i].image == Image(group.entries[i].id).data);
    }
}

} // namespace
} // namespace resources
