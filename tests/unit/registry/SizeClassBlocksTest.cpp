// The small-block allocator of LocalAlloc and of Windows' operator new, on a source that records
// what it hands out and can be made to run out of memory.
#include "engine/SizeClassBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

// Holds asks for the whole block, not just its start: with 100 bytes, a block of 8 at offset 92 is
// inside and one at offset 93 is not.
struct Range {
    char* start;
    std::size_t bytes;
    bool Holds(const void* block, std::size_t size) const {
        const char* at = static_cast<const char*>(block);
        return at >= start && at + size <= start + bytes;
    }
};

// The C heap, with every block it hands out, takes back and is told of recorded.
struct RecordingSource {
    // The allocator takes its source as a type and calls static functions, so the records are
    // static and shared by the tests; TearDown has to reset them.
    static std::map<char*, std::size_t> live;
    static std::vector<Range> got;
    static std::vector<void*> put;
    static std::vector<Range> fresh;
    static std::size_t asked; // Gets, refused or not
    static std::function<bool(std::size_t bytes)> refuses;

    static void* Get(std::size_t bytes) {
        // Counted before refuses is asked, so a predicate that reads asked sees the number of the
        // very request it decides on, starting from 1.
        ++asked;
        if (refuses && refuses(bytes)) {
            return nullptr;
        }
        // malloc(0) may return null, which would look like a lack of memory, so at least one byte
        // is taken while the size asked for is what gets recorded.
        char* block = static_cast<char*>(std::malloc(bytes ? bytes : 1));
        if (block) {
            live[block] = bytes;
            got.push_back({block, bytes});
        }
        return block;
    }
    static void Put(void* block) {
        put.push_back(block);
        // An unknown or already returned block fails the test and is not passed to free, which
        // would corrupt the heap of the test program itself.
        if (live.erase(static_cast<char*>(block)) == 0) {
            ADD_FAILURE() << "put back a block it never gave: " << block;
            return;
        }
        std::free(block);
    }
    static void Fresh(void* memory, std::size_t bytes) {
        fresh.push_back({static_cast<char*>(memory), bytes});
    }
};

std::map<char*, std::size_t> RecordingSource::live;
std::vector<Range> RecordingSource::got;
std::vector<void*> RecordingSource::put;
std::vector<Range> RecordingSource::fresh;
std::size_t RecordingSource::asked;
std::function<bool(std::size_t)> RecordingSource::refuses;

using Blocks = engine::SizeClassBlocks<RecordingSource>;

// Evaluated by the compiler through the static_assert below. It compiles as long as constructing
// the allocator needs no memory and no run-time code, so a global one is ready before other
// initializers run.
constexpr bool ConstructsBeforeAnythingRuns() {
    Blocks blocks;
    static_cast<void>(blocks);
    return true;
}
static_assert(ConstructsBeforeAnythingRuns(), "an allocator of the program's start may use it");

struct Held {
    void* block;
    std::size_t size;
};

// Neighbouring blocks differ by 131 and neighbouring bytes by 7, modulo 256. Both steps are odd,
// so at a given offset the value repeats only after 256 blocks. Block 1 starts with 131 + 0 + 1 =
// 132.
char Pattern(std::size_t index, std::size_t offset) {
    return static_cast<char>(index * 131 + offset * 7 + 1);
}

void Fill(const Held& held, std::size_t index) {
    for (std::size_t i = 0; i < held.size; ++i) {
        static_cast<char*>(held.block)[i] = Pattern(index, i);
    }
}

// Each block still holds what was written to it, and none shares a byte with another.
void ExpectIntactAndApart(const std::vector<Held>& blocks) {
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const char* at = static_cast<const char*>(blocks[index].block);
        for (std::size_t i = 0; i < blocks[index].size; ++i) {
            if (at[i] != Pattern(index, i)) {
                // FAIL returns from this function, so the first damaged byte is reported and the
                // overlap check below is skipped.
                FAIL() << "block " << index << " of " << blocks[index].size
                       << " bytes overwritten at " << i;
            }
        }
    }
    // A copy is sorted because the pattern depends on the position in the original list. In
    // address order it is enough to compare each block with the one before it.
    std::vector<Held> sorted = blocks;
    std::sort(sorted.begin(), sorted.end(),
              [](const Held& a, const Held& b) { return a.block < b.block; });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const char* end = static_cast<const char*>(sorted[i - 1].block) + sorted[i - 1].size;
        ASSERT_LE(end, static_cast<const char*>(sorted[i].block)) << "blocks overlap";
    }
}

class SizeClassBlocksTest : public testing::Test {
protected:
    // Blocks the allocator still holds are freed here from the record. blocks_ is destroyed only
    // later and then points at freed memory, so nothing may allocate or release through it after
    // this.
    void TearDown() override {
        for (const auto& block : RecordingSource::live) {
            std::free(block.first);
        }
        RecordingSource::live.clear();
        RecordingSource::got.clear();
        RecordingSource::put.clear();
        RecordingSource::fresh.clear();
        RecordingSource::asked = 0;
        RecordingSource::refuses = nullptr;
    }

    // Written over its whole size, so that a checker of the memory sees any block too short.
    Held Allocate(std::size_t size) {
        Held held{blocks_->Allocate(size), size};
        if (held.block) {
            // The pattern number is the block's position in held_, taken before the push, which is
            // what ExpectIntactAndApart expects. Failed allocations are not stored and so shift
            // nothing.
            Fill(held, held_.size());
            held_.push_back(held);
        }
        return held;
    }

    // Whether the block lies in memory the source was told is frames of small blocks.
    static bool InFrames(const Held& held) {
        return std::any_of(
            RecordingSource::fresh.begin(), RecordingSource::fresh.end(),
            [&](const Range& frames) { return frames.Holds(held.block, held.size); });
    }

    std::unique_ptr<Blocks> blocks_ = std::make_unique<Blocks>();
    std::vector<Held> held_;
};

struct SizeCase {
    std::size_t size;
    bool large;
};

// Sits on both sides of the limits: 0 is served as a small block, 8 and 9 fall on either side of a
// class boundary, and 256 is the largest small size, with 257 already going to the source.
const SizeCase kSizes[] = {{0, false},   {1, false},  {8, false},   {9, false},     {255, false},
                           {256, false}, {257, true}, {4096, true}, {1 << 20, true}};

TEST_F(SizeClassBlocksTest, BlocksAreAlignedWholeAndApart) {
    for (int round = 0; round < 3; ++round) {
        for (const SizeCase& c : kSizes) {
            SCOPED_TRACE(c.size);
            const Held held = Allocate(c.size);
            ASSERT_NE(nullptr, held.block);
            EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(held.block) % 8);
            EXPECT_EQ(!c.large, InFrames(held));
        }
    }
    ExpectIntactAndApart(held_);
}

TEST_F(SizeClassBlocksTest, FramesLieWhollyInsideWhatTheSourceGave) {
    for (std::size_t i = 0; i < 20000; ++i) {
        // The sizes run from 8 to 8 + 248 = 256 and start again, so every block is small and has
        // to lie in a frame.
        Allocate(8 + i % 249);
    }
    ASSERT_FALSE(RecordingSource::fresh.empty());
    for (const Range& frames : RecordingSource::fresh) {
        // malloc does not promise 16 KiB alignment, so the allocator has to find aligned frames
        // inside the span it got, without reaching past either end of it.
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(frames.start) % (16 * 1024));
        EXPECT_EQ(0u, frames.bytes % (16 * 1024));
        EXPECT_TRUE(
            std::any_of(RecordingSource::got.begin(), RecordingSource::got.end(),
                        [&](const Range& span) { return span.Holds(frames.start, frames.bytes); }));
    }
    for (const Held& held : held_) {
        ASSERT_TRUE(InFrames(held)) << held.size;
    }
}

TEST_F(SizeClassBlocksTest, ReleasedSmallBlockServesItsClassAgain) {
    for (const SizeCase& c : kSizes) {
        if (c.large) {
            continue;
        }
        SCOPED_TRACE(c.size);
        void* first = blocks_->Allocate(c.size);
        // Eight bytes more is always another class, so this block must not be mixed up with first.
        // For 255 and 256 it is already a large one.
        void* other = blocks_->Allocate(c.size + 8);
        blocks_->Release(first);
        // Asks for the full size of the class, not the size released: 9 becomes (9 + 7) / 8 * 8 =
        // 16, so a block got for 9 bytes has to serve 16.
        EXPECT_EQ(first, blocks_->Allocate(c.size == 0 ? 8 : (c.size + 7) / 8 * 8));
        EXPECT_NE(other, blocks_->Allocate(c.size + 8)) << "a block in use handed out again";
    }
    // Released small blocks stay with the allocator for reuse and are not handed back to the
    // source.
    EXPECT_TRUE(RecordingSource::put.empty());
}

TEST_F(SizeClassBlocksTest, LargeBlocksGoBackToTheSourceExactlyAsGot) {
    for (const SizeCase& c : kSizes) {
        if (!c.large) {
            continue;
        }
        SCOPED_TRACE(c.size);
        void* block = blocks_->Allocate(c.size);
        // The block is the very pointer the source returned, and the size asked for is not
        // enlarged, so there is no room for a header in front or behind.
        ASSERT_EQ(block, RecordingSource::got.back().start);
        EXPECT_EQ(c.size, RecordingSource::got.back().bytes);
        blocks_->Release(block);
        ASSERT_EQ(1u, RecordingSource::put.size());
        EXPECT_EQ(block, RecordingSource::put.back());
        RecordingSource::put.clear();
    }
}

TEST_F(SizeClassBlocksTest, ReleaseOfNullDoesNothing) {
    blocks_->Release(nullptr);
    EXPECT_TRUE(RecordingSource::put.empty());
    EXPECT_TRUE(RecordingSource::got.empty());
}

TEST_F(SizeClassBlocksTest, NullWithoutMemory) {
    RecordingSource::refuses = [](std::size_t) { return true; };
    for (const SizeCase& c : kSizes) {
        EXPECT_EQ(nullptr, blocks_->Allocate(c.size)) << c.size;
    }
    RecordingSource::refuses = nullptr;
    // The refusals must leave no lasting mark: once memory is back, the same allocator serves a
    // small block from a frame as usual.
    const Held held = Allocate(24);
    ASSERT_NE(nullptr, held.block);
    EXPECT_TRUE(InFrames(held));
}

// The source gives the span of frames, then nothing more: not even the map of the frames.
TEST_F(SizeClassBlocksTest, NullWhenOnlyTheSpanCanBeHad) {
    // Refuses as soon as something was given: the first request succeeds and the later ones fail,
    // however many there are.
    RecordingSource::refuses = [](std::size_t) { return !RecordingSource::got.empty(); };
    EXPECT_EQ(nullptr, blocks_->Allocate(32));
    ASSERT_EQ(1u, RecordingSource::got.size());
    RecordingSource::refuses = nullptr;
    const Held held = Allocate(32);
    ASSERT_NE(nullptr, held.block);
    EXPECT_TRUE(InFrames(held));
    // The two are the first span and then the map. A third would mean that the span from the
    // failed attempt was forgotten and another one fetched.
    EXPECT_EQ(2u, RecordingSource::got.size()) << "the first span's frames left unused";
}

// Without the map a frame would not be told from the source's blocks, so it waits unused.
TEST_F(SizeClassBlocksTest, FrameUnmappedForWantOfMemoryIsNotUsed) {
    // Refuses the second request alone. The span is the first, the map the second, and the third
    // is the 32 bytes taken straight from the source as a fallback.
    RecordingSource::refuses = [](std::size_t) { return RecordingSource::asked == 2; };
    const Held fallback = Allocate(32);
    ASSERT_NE(nullptr, fallback.block);
    EXPECT_FALSE(InFrames(fallback));
    EXPECT_EQ(fallback.block, RecordingSource::got.back().start);
    RecordingSource::refuses = nullptr;
    const Held framed = Allocate(32);
    EXPECT_TRUE(InFrames(framed));
    // A small block that came from the source has to go back there, although its size alone would
    // suggest a frame. The framed one released next adds nothing to put.
    blocks_->Release(fallback.block);
    ASSERT_EQ(1u, RecordingSource::put.size());
    EXPECT_EQ(fallback.block, RecordingSource::put.back());
    blocks_->Release(framed.block);
    EXPECT_EQ(1u, RecordingSource::put.size());
}

std::vector<std::size_t> MixedSizes(std::size_t count) {
    // The fixed seed gives the same sizes on every run of a build, so a failure can be repeated.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> small(0, 256);
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        // Every 500th block is large: i = 0 gives 257, i = 500 gives 757 and i = 3000 gives 257
        // again. The others are 0 to 256 bytes.
        sizes.push_back(i % 500 == 0 ? 257 + i % 3000 : small(random));
    }
    return sizes;
}

TEST_F(SizeClassBlocksTest, ManyBlocksReleasedShuffledAndTakenAgainStayApart) {
    const std::vector<std::size_t> sizes = MixedSizes(100000);
    for (std::size_t size : sizes) {
        ASSERT_NE(nullptr, Allocate(size).block);
    }
    ExpectIntactAndApart(held_);
    const std::size_t frames = RecordingSource::fresh.size();
    std::vector<Held> released = held_;
    // Releasing in another order than allocating mixes the free blocks, so reuse cannot depend on
    // neighbours coming back together.
    std::shuffle(released.begin(), released.end(), std::mt19937(5));
    for (const Held& held : released) {
        blocks_->Release(held.block);
    }
    std::set<void*> before;
    for (const Held& held : held_) {
        before.insert(held.block);
    }
    // Has to be emptied before the second round, so that the pattern numbers start from 0 again
    // and match the new positions.
    held_.clear();
    for (std::size_t size : sizes) {
        const Held held = Allocate(size);
        ASSERT_NE(nullptr, held.block);
        // Large blocks went back to the C heap, which may place the next ones anywhere, so just
        // the small ones are held to their old addresses.
        EXPECT_TRUE(size > 256 || before.count(held.block)) << "a small block not reused";
    }
    ExpectIntactAndApart(held_);
    // The same sizes again fit into the frames already there, so no new ones may be announced.
    EXPECT_EQ(frames, RecordingSource::fresh.size());
}

// The memory of many small blocks is little more than their sizes: none carries a header.
TEST_F(SizeClassBlocksTest, SmallBlocksCostTheirSizeAlone) {
    const std::size_t count = 100000;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_NE(nullptr, blocks_->Allocate(32));
    }
    std::size_t bytes = 0;
    for (const auto& block : RecordingSource::live) {
        bytes += block.second;
    }
    // Allows 3,200,000 bytes of blocks, 2 percent for bookkeeping and 512 KiB for a span partly
    // used: 3,788,288 in all. A header of 8 bytes a block would bring the total to at least
    // 4,000,000 and fail.
    EXPECT_LE(bytes, count * 32 + count * 32 / 50 + 512 * 1024);
}

// What a leak checker sees: every block the source gave, found by following pointers from the
// allocator itself, even after every small block was released.
TEST_F(SizeClassBlocksTest, AllMemoryStaysReachable) {
    std::vector<void*> small;
    for (std::size_t i = 0; i < 30000; ++i) {
        small.push_back(blocks_->Allocate(8 + i % 249));
    }
    for (void* block : small) {
        blocks_->Release(block);
    }
    std::set<char*> reached;
    // The scan starts from the bytes of the allocator object alone; the test's own list of blocks
    // is not a root.
    std::vector<Range> toScan{{reinterpret_cast<char*>(blocks_.get()), sizeof(Blocks)}};
    while (!toScan.empty()) {
        const Range range = toScan.back();
        toScan.pop_back();
        // Looks at pointer-sized steps and accepts only exact starts of blocks. A pointer stored
        // unaligned, or one into the middle of a block, does not count as reaching it.
        for (std::size_t at = 0; at + sizeof(void*) <= range.bytes; at += sizeof(void*)) {
            char* pointer;
            std::memcpy(&pointer, range.start + at, sizeof pointer);
            const auto block = RecordingSource::live.find(pointer);
            // The insert is true just the first time a block is seen, so each is scanned once and
            // the loop ends even where pointers form a cycle.
            if (block != RecordingSource::live.end() && reached.insert(pointer).second) {
                toScan.push_back({block->first, block->second});
            }
        }
    }
    EXPECT_GT(RecordingSource::got.size(), 3u) << "a few spans at least";
    EXPECT_EQ(RecordingSource::live.size(), reached.size());
}

} // namespace
