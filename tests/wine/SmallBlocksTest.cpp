// tavrino-scan.exe's operator new and delete (tavrino-scan/system/windows/SmallBlocks.cpp),
// which this program links in place of the compiler's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

TEST(SmallBlocks, AFreedBlockIsTheNextOfItsSizeAndOfNoOther) {
    char* block = new char[40];
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block);
    delete[] block;
    char* other = new char[200];
    char* again = new char[40];
    EXPECT_NE(first, reinterpret_cast<std::uintptr_t>(other));
    EXPECT_EQ(first, reinterpret_cast<std::uintptr_t>(again));
    delete[] again;
    delete[] other;
}

// Sizes on both sides of every size class and of the largest, all held at once.
TEST(SmallBlocks, BlocksOfEverySizeAreAlignedAndKeepTheirBytes) {
    std::vector<unsigned char*> blocks;
    for (std::size_t size = 0; size <= 300; ++size) {
        unsigned char* block = static_cast<unsigned char*>(::operator new(size));
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(block) % 8) << size;
        std::memset(block, static_cast<int>(size & 0xFF), size);
        blocks.push_back(block);
    }
    for (std::size_t size = 0; size < blocks.size(); ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            ASSERT_EQ(size & 0xFF, blocks[size][at]) << "block of " << size << " bytes";
        }
        ::operator delete(blocks[size], size);
    }
}

TEST(SmallBlocks, WithoutMemoryNewThrowsAndTheNothrowFormIsNull) {
    const std::size_t tooMuch = std::size_t(-1) / 2;
    EXPECT_THROW(static_cast<void>(::operator new(tooMuch)), std::bad_alloc);
    EXPECT_EQ(nullptr, ::operator new(tooMuch, std::nothrow));
    EXPECT_EQ(nullptr, ::operator new(std::size_t(-1), std::nothrow));
}

} // namespace
