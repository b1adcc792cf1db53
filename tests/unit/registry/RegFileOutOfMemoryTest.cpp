// A load that runs out of memory ends with an error of the file, not with the program: this
// program's allocations can be made to fail from a size on.
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

// Allocations of this many bytes or more fail while it is not zero.
std::size_t failFrom = 0;
// How they fail: std::bad_alloc, or the length_error of a container asked for too much.
bool failAsTooLong = false;

} // namespace

void* operator new(std::size_t size) {
    void* block = failFrom != 0 && size >= failFrom ? nullptr : std::malloc(size ? size : 1);
    if (!block && failAsTooLong) {
        throw std::length_error("larger than it can hold");
    }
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
        failAsTooLong = false;
        StandInTest::TearDown();
    }
};

// A value of 64 KiB, over many lines.
std::string LargeValueText() {
    std::string text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\New]\r\n\"Big\"=hex:00";
    for (int line = 0; line < 4096; ++line) {
        text += ",\\\r\n  " + std::string("01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10");
    }
    return text + "\r\n";
}

TEST_F(RegFileOutOfMemory, LoadWithoutMemoryForItsValueIsAnErrorOfTheFile) {
    const std::string text = LargeValueText();
    failFrom = 32 * 1024;
    const std::optional<engine::RegFileError> error = engine::LoadRegText(text, "big.reg");
    failFrom = 0;
    ASSERT_TRUE(error);
    EXPECT_EQ("big.reg: out of memory while loading the file", error->ToString());
}

// Into an empty registry, which it leaves empty, and into one that holds keys, read twice.
TEST_F(RegFileOutOfMemory, LengthErrorOfALoadIsAnErrorOfTheFile) {
    const std::string text = LargeValueText();
    for (const bool holdingKeys : {false, true}) {
        SCOPED_TRACE(holdingKeys ? "into a registry that holds keys" : "into an empty registry");
        if (holdingKeys) {
            ASSERT_FALSE(
                engine::LoadRegText("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Old]\r\n", "old.reg"));
        }
        failFrom = 32 * 1024;
        failAsTooLong = true;
        const std::optional<engine::RegFileError> error = engine::LoadRegText(text, "big.reg");
        failFrom = 0;
        failAsTooLong = false;
        ASSERT_TRUE(error);
        EXPECT_EQ("big.reg: cannot load the file: larger than it can hold", error->ToString());
        EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"New"));
        EXPECT_EQ(holdingKeys, OpenOrNull(HKEY_LOCAL_MACHINE, u"Old") != NULL);
    }
}

// Deleting a key takes its whole tree apart without taking memory: no allocation can leave part
// of it behind.
TEST_F(RegFileOutOfMemory, DeletingATreeWithoutMemoryTakesItApartWhole) {
    std::u16string deep = u"Tree";
    for (int level = 0; level < 300; ++level) {
        deep += u"\\L";
        fake::CreateKey(HKEY_LOCAL_MACHINE, deep + u"\\Leaf");
    }
    for (int i = 0; i < 1000; ++i) {
        fake::SetDword(HKEY_LOCAL_MACHINE,
                       u"Tree\\Wide\\K" + std::u16string(1, u'a' + i % 26) +
                           std::u16string(i / 26 + 1, u'x'),
                       u"V", 1);
    }
    HKEY held = OpenOrNull(HKEY_LOCAL_MACHINE, (deep + u"\\Leaf").c_str());
    ASSERT_NE(nullptr, held);
    failFrom = 1;
    EXPECT_NO_THROW(fake::DeleteKey(HKEY_LOCAL_MACHINE, u"Tree"));
    failFrom = 0;
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Tree"));
    DWORD bytes = 0;
    EXPECT_EQ(1018, RegQueryValueExW(held, u"V", NULL, NULL, NULL, &bytes));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(held));
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Tree\\Again");
    EXPECT_NE(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"Tree\\Again"));
}

} // namespace
