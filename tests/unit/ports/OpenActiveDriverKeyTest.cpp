// Opening one active driver instance: the path asked for and the code passed back.
#include "support/CallSequence.h"

#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <windows.h>

#include <cstdint>

namespace {

// The function under test is static, so these tests need no PortList, only the fake registry and
// heap.
class OpenActiveDriverKeyTest : public StandInTest {};

TEST_F(OpenActiveDriverKeyTest, OpensTheInstanceBelowDriversActiveForReading) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10");
    // Counted after CreateKey, so only allocations made by the call itself can change the number.
    const std::size_t liveBefore = fake::LiveLocalAllocations();
    HKEY key = nullptr;
    ASSERT_EQ(PortList::OpenActiveDriverKey(TEXT("10"), &key), 0);
    EXPECT_TRUE(
        SameCalls({R"(RegOpenKeyExW(HKEY_LOCAL_MACHINE, "Drivers\Active\10", 0, 0x20019, ptr))"},
                  fake::CallStrings({"RegOpenKeyExW"})));
    // The log shows what was asked for; this shows that the handle handed out really refers to
    // that key and that it is the caller's to close.
    EXPECT_EQ(fake::OpenKeys(), std::vector<std::string>{"Drivers\\Active\\10"});
    RegCloseKey(key);
    EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore) << "the path was not released";
}

TEST_F(OpenActiveDriverKeyTest, EmptyOrAbsentNameAsksForDriversActiveItself) {
    // A null name is treated like an empty one. The path then keeps its trailing backslash, and
    // the open still finds Drivers\Active.
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    HKEY key = nullptr;
    ASSERT_EQ(PortList::OpenActiveDriverKey(TEXT(""), &key), 0);
    RegCloseKey(key);
    ASSERT_EQ(PortList::OpenActiveDriverKey(nullptr, &key), 0);
    RegCloseKey(key);
    EXPECT_TRUE(SameCalls(
        {
            R"(RegOpenKeyExW(HKEY_LOCAL_MACHINE, "Drivers\Active\", 0, 0x20019, ptr))",
            R"(RegOpenKeyExW(HKEY_LOCAL_MACHINE, "Drivers\Active\", 0, 0x20019, ptr))",
        },
        fake::CallStrings({"RegOpenKeyExW"})));
}

TEST_F(OpenActiveDriverKeyTest, FailureCodeIsPassedOnAsItCame) {
    HKEY key = nullptr;
    // The key does not exist yet, so this code comes from the registry itself. Below, the key
    // exists and the scripted 5 comes back instead, which shows that codes are not mapped to one
    // common error.
    EXPECT_EQ(PortList::OpenActiveDriverKey(TEXT("10"), &key), ERROR_FILE_NOT_FOUND);
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10");
    fake::ScriptAnswer("RegOpenKeyExW", 1, 5);
    EXPECT_EQ(PortList::OpenActiveDriverKey(TEXT("10"), &key), 5);
    EXPECT_TRUE(fake::OpenKeys().empty());
}

TEST_F(OpenActiveDriverKeyTest, NoMemoryForThePathOpensNothing) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10");
    const std::size_t liveBefore = fake::LiveLocalAllocations();
    // Fails the next allocation, which is the one for the path. Without a path there is nothing to
    // ask the registry for, hence no RegOpenKeyExW call below.
    fake::FailLocalAlloc(1);
    // What the caller's handle held before: the call leaves it null, not as it was.
    HKEY key = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x1234));
    EXPECT_EQ(PortList::OpenActiveDriverKey(TEXT("10"), &key), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(fake::CountCalls("RegOpenKeyExW"), 0);
    EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore);
}

} // namespace
