// The key that closes itself: what it holds, what it closes, and the names it hands out.
#include "support/CallSequence.h"

#include "fake/Registry.h"
#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RegistryKeyTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        fake::CreateKey(HKEY_LOCAL_MACHINE, u"A");
        fake::CreateKey(HKEY_LOCAL_MACHINE, u"B");
    }
};

TEST_F(RegistryKeyTest, OpeningAgainClosesTheKeyItHeldFirst) {
    RegistryKey key;
    ASSERT_EQ(key.Open(TEXT("A")), ERROR_SUCCESS);
    ASSERT_EQ(key.Open(TEXT("B")), ERROR_SUCCESS);
    EXPECT_EQ(fake::OpenKeys(), std::vector<std::string>{"B"});
    HKEY other = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, TEXT("A"), 0, KEY_READ, &other), ERROR_SUCCESS);
    key.Hold(other);
    EXPECT_EQ(fake::OpenKeys(), std::vector<std::string>{"A"});
    // A key that does not open leaves nothing held to close.
    EXPECT_EQ(key.Open(TEXT("Missing")), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(fake::OpenKeys().empty());
    const int closed = fake::KeysClosed();
    key.Close();
    EXPECT_EQ(fake::KeysClosed(), closed);
}

// The platform answers success for a name that fills the whole buffer without its null: the
// name is ended in the buffer's last unit all the same.
TEST_F(RegistryKeyTest, SubkeyNameThatFillsTheBufferIsEndedInItsLastUnit) {
    RegistryKey key;
    ASSERT_EQ(key.Open(TEXT("A")), ERROR_SUCCESS);
    WCHAR name[kSubkeyNameUnits];
    std::fill(name, name + kSubkeyNameUnits, u'x');
    fake::ScriptAnswer("RegEnumKeyExW", 1, ERROR_SUCCESS);
    ASSERT_EQ(key.EnumerateSubkey(0, name), ERROR_SUCCESS);
    ASSERT_EQ(name[kSubkeyNameUnits - 1], 0);
    EXPECT_EQ(std::u16string(name), std::u16string(kSubkeyNameUnits - 1, u'x'));
}

} // namespace
