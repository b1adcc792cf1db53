// A load that runs out of memory ends with an error of the file, not with the program: this
// program's allocations can be made to fail from a size on.
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "support/CallSequence.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations of this many bytes or more fail while it is not zero.
std::size_t failFrom = 0;

} // namespace

void* operator new(std::size_t size) {
    void* block = failFrom != 0 && size >= failFrom ? nullptr : std::malloc(size ? size : 1);
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// A memory checker puts its own operator new in place of this program's.
bool AllocationsCanFail() {
    failFrom = 2;
    bool failed = false;
    try {
        ::operator delete(::operator new(failFrom));
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    failFrom = 0;
    return failed;
}

class RegFileOutOfMemory : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        if (!AllocationsCanFail()) {
            GTEST_SKIP() << "this program's operator new is not the one in use";
        }
    }
    void TearDown() override {
        failFrom = 0;
        StandInTest::TearDown();
    }
};

TEST_F(RegFileOutOfMemory, LoadWithoutMemoryForItsValueIsAnErrorOfTheFile) {
    std::string text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\New]\r\n\"Big\"=hex:00";
    for (int line = 0; line < 4096; ++line) {
        text += ",\\\r\n  " + std::string("01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10");
    }
    text += "\r\n";
    failFrom = 32 * 1024;
    const std::optional<engine::RegFileError> error = engine::LoadRegText(text, "big.reg");
    failFrom = 0;
    ASSERT_TRUE(error);
    EXPECT_EQ("big.reg: out of memory while loading the file", error->ToString());
}

} // namespace
