#include "support/RegistryReading.h"

#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

const std::vector<std::string> kRegistryFunctions = {"RegOpenKeyExW", "RegEnumKeyExW",
                                                     "RegQueryValueExW", "RegCloseKey"};

class RegistryCallLog : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        fake::SetString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Name", u"COM5:");
    }
};

TEST_F(RegistryCallLog, CallsAreLoggedWithTheirArguments) {
    HKEY active = NULL;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Drivers\\Active", 0, KEY_READ, &active);
    WCHAR name[128];
    DWORD chars = 128;
    RegEnumKeyExW(active, 0, name, &chars, NULL, NULL, NULL, NULL);
    HKEY ten = NULL;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", 0, KEY_READ, &ten);
    DWORD type = 0;
    DWORD size = 0;
    // Null data with size 0 asks for the size: COM5: is five characters and a terminator, 6 * 2 =
    // 12 bytes, which is just what the buffer below holds. The log shows a count as it was passed
    // in, so the first query shows 0 and the second 12.
    RegQueryValueExW(ten, u"Name", NULL, &type, NULL, &size);
    BYTE data[12];
    RegQueryValueExW(ten, u"Name", NULL, &type, data, &size);
    RegQueryValueExW(ten, NULL, NULL, NULL, NULL, NULL);
    RegCloseKey(ten);
    RegCloseKey(active);
    EXPECT_TRUE(SameCalls(
        {
            "RegOpenKeyExW(HKEY_LOCAL_MACHINE, \"Drivers\\Active\", 0, 0x20019, ptr)",
            "RegEnumKeyExW(hkey:Drivers\\Active, 0, ptr, 128, null, null, null, null)",
            "RegOpenKeyExW(HKEY_LOCAL_MACHINE, \"Drivers\\Active\\10\", 0, 0x20019, ptr)",
            "RegQueryValueExW(hkey:Drivers\\Active\\10, \"Name\", null, ptr, null, 0)",
            "RegQueryValueExW(hkey:Drivers\\Active\\10, \"Name\", null, ptr, ptr, 12)",
            "RegQueryValueExW(hkey:Drivers\\Active\\10, null, null, null, null, null)",
            "RegCloseKey(hkey:Drivers\\Active\\10)",
            "RegCloseKey(hkey:Drivers\\Active)",
        },
        fake::CallStrings()));
}

TEST_F(RegistryCallLog, KeysShowTheirRootOrPathOrAQuestionMark) {
    HKEY drivers = OpenOrNull(HKEY_LOCAL_MACHINE, u"\\drivers");
    HKEY active = OpenOrNull(drivers, u"Active");
    HKEY same = OpenOrNull(active, u"");
    // One handle is closed and two stay open when Reset runs; all three must show a question mark
    // afterwards, as null does. The predefined roots are constants and keep their names.
    RegCloseKey(drivers);
    fake::Reset();
    RegCloseKey(HKEY_CURRENT_USER);
    RegCloseKey(HKEY_CLASSES_ROOT);
    RegCloseKey(HKEY_USERS);
    RegCloseKey(drivers);
    RegCloseKey(active);
    RegCloseKey(same);
    RegCloseKey(NULL);
    EXPECT_TRUE(SameCalls({"RegCloseKey(HKEY_CURRENT_USER)", "RegCloseKey(HKEY_CLASSES_ROOT)",
                           "RegCloseKey(HKEY_USERS)", "RegCloseKey(hkey:?)", "RegCloseKey(hkey:?)",
                           "RegCloseKey(hkey:?)", "RegCloseKey(hkey:?)"},
                          fake::CallStrings()));
}

TEST_F(RegistryCallLog, RelativeHandlesShowTheParentsPathAndTheSubkey) {
    HKEY drivers = OpenOrNull(HKEY_LOCAL_MACHINE, u"\\drivers");
    HKEY active = OpenOrNull(drivers, u"Active");
    HKEY same = OpenOrNull(active, u"");
    HKEY ten = OpenOrNull(active, u"10");
    // Paths keep the spelling used to open them, leading backslash and lower case included. An
    // empty subkey adds nothing, so active and same give equal entries.
    EXPECT_EQ((std::vector<std::string>{"\\drivers", "\\drivers\\Active", "\\drivers\\Active",
                                        "\\drivers\\Active\\10"}),
              fake::OpenKeys());
    for (HKEY key : {drivers, active, same, ten}) {
        RegCloseKey(key);
    }
}

TEST_F(RegistryCallLog, EveryCallIsLoggedOnceWhateverItAnswers) {
    HKEY key = NULL;
    // Logging must not depend on the outcome: an absent key, a null result pointer and null
    // handles are logged like calls that succeed.
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Missing", 0, KEY_READ, &key);
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Drivers", 0, KEY_READ, NULL);
    RegEnumKeyExW(NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    RegQueryValueExW(NULL, u"x", NULL, NULL, NULL, NULL);
    RegCloseKey(NULL);
    EXPECT_TRUE(SameCalls(
        {
            "RegOpenKeyExW(HKEY_LOCAL_MACHINE, \"Missing\", 0, 0x20019, ptr)",
            "RegOpenKeyExW(HKEY_LOCAL_MACHINE, \"Drivers\", 0, 0x20019, null)",
            "RegEnumKeyExW(hkey:?, 0, null, null, null, null, null, null)",
            "RegQueryValueExW(hkey:?, \"x\", null, null, null, null)",
            "RegCloseKey(hkey:?)",
        },
        fake::CallStrings(kRegistryFunctions)));
}

TEST_F(RegistryCallLog, ScriptedOpenFailsAndLeavesNoHandle) {
    fake::ScriptAnswer("RegOpenKeyExW", 2, ERROR_FILE_NOT_FOUND);
    HKEY first = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers");
    // Not null beforehand, so the check below proves that the failed open wrote null. KeysOpened
    // then counts two, the first and the third.
    HKEY second = reinterpret_cast<HKEY>(0x55);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Drivers", 0, KEY_READ, &second));
    EXPECT_EQ(NULL, second);
    HKEY third = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers");
    EXPECT_NE(nullptr, third);
    EXPECT_EQ(2, fake::KeysOpened());
    RegCloseKey(first);
    RegCloseKey(third);
}

TEST_F(RegistryCallLog, ScriptedEnumAndQueryWriteNothing) {
    HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    HKEY ten = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10");
    fake::ScriptAnswer("RegEnumKeyExW", 1, ERROR_NO_MORE_ITEMS);
    fake::ScriptAnswer("RegQueryValueExW", 1, ERROR_MORE_DATA);
    // Recognisable values that a real answer would overwrite; the scripted calls must leave name,
    // chars, type and size alone. The script covers one call, so the second query gets the true
    // size.
    WCHAR name[8] = {u'#'};
    DWORD chars = 8;
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyExW(active, 0, name, &chars, NULL, NULL, NULL, NULL));
    EXPECT_EQ(u'#', name[0]);
    EXPECT_EQ(8u, chars);
    DWORD type = 99;
    DWORD size = 0;
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExW(ten, u"Name", NULL, &type, NULL, &size));
    EXPECT_EQ(99u, type);
    EXPECT_EQ(0u, size);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(ten, u"Name", NULL, &type, NULL, &size));
    EXPECT_EQ(12u, size);
}

TEST_F(RegistryCallLog, ScriptedCloseKeepsTheHandleOpen) {
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers");
    // The refused close must change nothing: the key stays listed as open and KeysClosed stays 0
    // until the second close, which is not scripted and gives the handle back.
    fake::ScriptAnswer("RegCloseKey", 1, ERROR_INVALID_HANDLE);
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key));
    EXPECT_EQ((std::vector<std::string>{"Drivers"}), fake::OpenKeys());
    EXPECT_EQ(0, fake::KeysClosed());
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    EXPECT_EQ(1, fake::KeysClosed());
}

} // namespace
