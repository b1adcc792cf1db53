/*
 * Exercises key creation and value writing through the Win32 registry calls, against a fake
 * registry that starts with two seeded keys. Tests write with RegCreateKeyExW and RegSetValueExW,
 * then read back by path or through the handle to see what was really stored. The failure tests
 * look at what is left behind as well as at the error code: no handle, no partly made path, no
 * changed value. The fake also logs calls and tracks opened and closed keys, so a handle opened or
 * closed out of turn changes what some tests compare.
 */
#include "support/RegistryReading.h"

#include "engine/Utf.h"
#include "fake/CallLog.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

namespace {

const LONG kAccessDenied = 5;

class RegistryWrite : public StandInTest {
protected:
    // The seeded names leave a gap between 01 and 10, so a key made later, such as 05, has to be
    // sorted in between and not just appended.
    void SetUp() override {
        StandInTest::SetUp();
        fake::SetString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01", u"Name", u"COM1:");
        fake::SetString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Name", u"COM5:");
    }

    // The created key, or null; the disposition goes to *disposition.
    HKEY Create(HKEY parent, const WCHAR* path, DWORD* disposition = nullptr) {
        // A value that is neither null nor a real handle: if a failing call left the pointer
        // untouched, the check below would see a non-null key beside an error and report it.
        HKEY key = reinterpret_cast<HKEY>(0x55);
        const LONG error =
            RegCreateKeyExW(parent, path, 0, NULL, 0, KEY_WRITE, NULL, &key, disposition);
        EXPECT_EQ(error == ERROR_SUCCESS, key != NULL) << error;
        return key;
    }
};

// The size counts bytes and includes the terminating zero, as REG_SZ data should: "COM9:" is 5
// units, so (5 + 1) * 2 = 12 bytes are passed.
LONG SetString(HKEY key, const WCHAR* name, const std::u16string& text) {
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
}

TEST_F(RegistryWrite, CreatedKeyTakesItsPlaceInTheNameOrderWithItsValues) {
    DWORD disposition = 0;
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\05", &disposition);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), disposition);
    EXPECT_EQ(ERROR_SUCCESS, SetString(key, u"Key", u"Drivers\\BuiltIn\\Serial"));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    // Read by path after the handle is closed, so the value has to belong to the key and not to
    // the handle.
    EXPECT_EQ(u"Drivers\\BuiltIn\\Serial",
              ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\05", u"Key"));
    HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    // 05 was made last yet is listed between the seeded 01 and 10: subkeys come in name order, not
    // in order of creation.
    EXPECT_EQ((std::vector<std::u16string>{u"01", u"05", u"10"}), SubkeyNames(active));
    RegCloseKey(active);
}

TEST_F(RegistryWrite, ExistingKeyIsOpenedAsItIs) {
    DWORD disposition = 0;
    // The path differs in case from the seeded one and still has to find that key, since key names
    // compare without regard to case.
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"drivers\\ACTIVE\\10", &disposition);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(static_cast<DWORD>(REG_OPENED_EXISTING_KEY), disposition);
    EXPECT_EQ(u"COM5:", ReadString(key, u"Name"));
    RegCloseKey(key);
    // Drivers was not seeded by itself; it exists as a parent of the seeded keys. Passing no
    // disposition pointer is allowed too.
    HKEY drivers = Create(HKEY_LOCAL_MACHINE, u"Drivers");
    // An empty path names the parent key itself, and the call still gives a new handle that needs
    // its own close.
    HKEY again = Create(drivers, u"", &disposition);
    EXPECT_NE(drivers, again);
    EXPECT_EQ(static_cast<DWORD>(REG_OPENED_EXISTING_KEY), disposition);
    // BuiltIn does not exist yet, so one call has to make both levels; the disposition speaks of
    // the last one.
    HKEY below = Create(drivers, u"BuiltIn\\Serial", &disposition);
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), disposition);
    EXPECT_EQ(ERROR_SUCCESS, SetString(below, u"Id", u"serial"));
    // Open keys are listed once per handle, so Drivers appears twice here.
    EXPECT_EQ((std::vector<std::string>{"Drivers", "Drivers", "Drivers\\BuiltIn\\Serial"}),
              fake::OpenKeys());
    for (HKEY open : {drivers, again, below}) {
        RegCloseKey(open);
    }
    EXPECT_EQ(u"serial", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\BuiltIn\\Serial", u"Id"));
}

// A registry of some megabytes takes memory of another kind once it outgrows the first few
// blocks; emptied, it starts again from the first kind.
TEST_F(RegistryWrite, ALargeRegistryReadsBackWholeAndAgainOnceEmptied) {
    // The padding alone is 200 units of 2 bytes, so 16000 values take over 6.4 million bytes.
    const int keys = 16000;
    const std::u16string padding(200, u'x');
    auto name = [](int key) { return engine::FromUtf8(std::to_string(key)); };
    for (int round = 0; round < 2; ++round) {
        for (int key = 0; key < keys; ++key) {
            // The text is shifted by the round: key 7 holds "7xx..." in round 0 and "8xx..." in
            // round 1. Text left over from before the reset would therefore not match.
            fake::SetString(HKEY_LOCAL_MACHINE, u"Big\\" + name(key), u"Text",
                            name(key + round) + padding);
        }
        // Matches are counted and compared once, so a broken store gives one failure a round and
        // not thousands.
        int same = 0;
        for (int key = 0; key < keys; ++key) {
            const std::u16string path = u"Big\\" + name(key);
            same += ReadString(HKEY_LOCAL_MACHINE, path.c_str(), u"Text") ==
                    name(key + round) + padding;
        }
        EXPECT_EQ(keys, same) << round;
        fake::Reset();
        EXPECT_EQ(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"Big"));
    }
}

struct CreatePath {
    const char16_t* path;
    const char16_t* made; // the key it makes, as a path without its ends' backslashes
};

void PrintTo(const CreatePath& c, std::ostream* out) {
    *out << engine::ToUtf8(c.path);
}

class CreatesAt : public RegistryWrite, public testing::WithParamInterface<CreatePath> {};

// One backslash at either end names no key of its own, as on Windows.
TEST_P(CreatesAt, PathMakesTheKeyItNames) {
    DWORD disposition = 0;
    HKEY key = Create(HKEY_LOCAL_MACHINE, GetParam().path, &disposition);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), disposition);
    EXPECT_EQ(ERROR_SUCCESS, SetString(key, u"Id", u"made"));
    RegCloseKey(key);
    EXPECT_EQ(u"made", ReadString(HKEY_LOCAL_MACHINE, GetParam().made, u"Id"));
    HKEY made = OpenOrNull(HKEY_LOCAL_MACHINE, GetParam().made);
    // A trailing backslash taken as one more level would show up here as a subkey with an empty
    // name.
    EXPECT_EQ(std::vector<std::u16string>{}, SubkeyNames(made));
    RegCloseKey(made);
    // The fake's own helpers get the same untrimmed path and have to reach the key that already
    // exists, which the read through the trimmed path confirms.
    fake::CreateKey(HKEY_LOCAL_MACHINE, GetParam().path);
    fake::SetString(HKEY_LOCAL_MACHINE, GetParam().path, u"Again", u"again");
    EXPECT_EQ(u"again", ReadString(HKEY_LOCAL_MACHINE, GetParam().made, u"Again"));
}

INSTANTIATE_TEST_SUITE_P(Paths, CreatesAt,
                         testing::Values(CreatePath{u"A\\B\\", u"A\\B"},
                                         CreatePath{u"\\A\\B", u"A\\B"},
                                         CreatePath{u"\\A\\B\\", u"A\\B"},
                                         CreatePath{u"A\\", u"A"}));

struct CreateFailure {
    const char* what;
    const char16_t* path;
    LONG expected;
};

void PrintTo(const CreateFailure& c, std::ostream* out) {
    *out << c.what;
}

// "L1\L2\..." down to this many levels.
std::u16string Levels(int count) {
    std::u16string path = u"L1";
    for (int level = 2; level <= count; ++level) {
        const std::string digits = std::to_string(level);
        // Decimal digits are ASCII, so widening each char gives the right UTF-16 unit. Levels(3)
        // is "L1\L2\L3".
        path += u"\\L" + std::u16string(digits.begin(), digits.end());
    }
    return path;
}

// The test parameter below keeps just a pointer into this string, so it has to live as long as the
// tests do; a temporary would leave that pointer dangling.
const std::u16string kTooDeep = Levels(513);

class CreateFails : public RegistryWrite, public testing::WithParamInterface<CreateFailure> {};

TEST_P(CreateFails, LeavesNoHandleAndNoKey) {
    HKEY key = reinterpret_cast<HKEY>(0x55);
    // Neither of the two real dispositions, so finding 99 afterwards shows that the failing call
    // did not write it.
    DWORD disposition = 99;
    EXPECT_EQ(GetParam().expected, RegCreateKeyExW(HKEY_LOCAL_MACHINE, GetParam().path, 0, NULL, 0,
                                                   KEY_WRITE, NULL, &key, &disposition));
    EXPECT_EQ(NULL, key);
    EXPECT_EQ(99u, disposition);
    EXPECT_EQ(0, fake::KeysOpened());
    // L1 and A are the first levels of the two failing paths. Finding either would mean that the
    // call made the valid beginning of a path before it rejected the rest.
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"L1"));
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"A"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CreateFails,
    testing::Values(CreateFailure{"empty name", u"A\\\\B", ERROR_INVALID_PARAMETER},
                    CreateFailure{"513 levels", kTooDeep.c_str(), ERROR_INVALID_PARAMETER}));

TEST_F(RegistryWrite, UnusableHandlesAndMissingPointersFail) {
    HKEY drivers = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers");
    HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    // Two kinds of dead handle are set up: drivers is closed, while active stays open on a key
    // that is then deleted. The calls below must tell them apart, with ERROR_INVALID_HANDLE for
    // the first and 1018 for the second.
    RegCloseKey(drivers);
    fake::DeleteKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    HKEY key = reinterpret_cast<HKEY>(0x55);
    const BYTE byte = 1;
    EXPECT_EQ(ERROR_INVALID_HANDLE,
              RegCreateKeyExW(drivers, u"X", 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    EXPECT_EQ(NULL, key);
    EXPECT_EQ(1018, RegCreateKeyExW(active, u"X", 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"X", 0, NULL, 0, KEY_WRITE, NULL, NULL, NULL));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegSetValueExW(drivers, u"V", 0, REG_BINARY, &byte, 1));
    EXPECT_EQ(1018, RegSetValueExW(active, u"V", 0, REG_BINARY, &byte, 1));
    // The create without a place for the handle named a valid path, so this shows that it was
    // refused before X was made.
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"X"));
    RegCloseKey(active);
}

TEST_F(RegistryWrite, SetValueKeepsTypeAndBytesAndReplacesAnyValueOfTheName) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01");
    const BYTE bytes[] = {1, 2, 3};
    // NAME has to replace the seeded string value Name, type included, because value names ignore
    // case as well.
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"NAME", 0, REG_BINARY, bytes, 3));
    EXPECT_EQ((ValueRead{REG_BINARY, {1, 2, 3}}), ReadValue(key, u"Name"));
    // A null name means the key's default value, which is read back under the empty name. A size
    // of 0 stores the type with no bytes, even for REG_DWORD.
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, NULL, 0, REG_DWORD, bytes, 0));
    EXPECT_EQ((ValueRead{REG_DWORD, {}}), ReadValue(key, u""));
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"Empty", 0, REG_NONE, NULL, 0));
    EXPECT_EQ((ValueRead{REG_NONE, {}}), ReadValue(key, u"Empty"));
    // Null data is accepted with size 0 just above, but not with a size of 2, and the refused call
    // must leave the earlier value in place.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueExW(key, u"Name", 0, REG_SZ, NULL, 2));
    EXPECT_EQ((ValueRead{REG_BINARY, {1, 2, 3}}), ReadValue(key, u"Name"));
    RegCloseKey(key);
}

TEST_F(RegistryWrite, CallsAreLoggedAndScriptedOnesChangeNothing) {
    // The first call of each function gets the scripted error and the later ones do their normal
    // work, so both outcomes appear in one log.
    fake::ScriptAnswer("RegCreateKeyExW", 1, kAccessDenied);
    fake::ScriptAnswer("RegSetValueExW", 1, kAccessDenied);
    HKEY refused = reinterpret_cast<HKEY>(0x55);
    EXPECT_EQ(kAccessDenied, RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\02", 0, NULL, 0,
                                             KEY_WRITE, NULL, &refused, NULL));
    EXPECT_EQ(NULL, refused);
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10");
    EXPECT_EQ(kAccessDenied, SetString(key, u"Name", u"COM9:"));
    EXPECT_EQ(ERROR_SUCCESS, SetString(key, u"Key", u"K"));
    RegCloseKey(key);
    // Refused calls are logged like the others. 0x20006 is KEY_WRITE and the 1 before ptr is
    // REG_SZ; the last number is the size in bytes, so "K" with its zero gives 2 * 2 = 4.
    EXPECT_TRUE(SameCalls(
        {
            "RegCreateKeyExW(HKEY_LOCAL_MACHINE, \"Drivers\\Active\\02\", 0, null, 0, 0x20006, "
            "null, ptr, null)",
            "RegCreateKeyExW(HKEY_LOCAL_MACHINE, \"Drivers\\Active\\10\", 0, null, 0, 0x20006, "
            "null, ptr, null)",
            "RegSetValueExW(hkey:Drivers\\Active\\10, \"Name\", 0, 1, ptr, 12)",
            "RegSetValueExW(hkey:Drivers\\Active\\10, \"Key\", 0, 1, ptr, 4)",
            "RegCloseKey(hkey:Drivers\\Active\\10)",
        },
        fake::CallStrings({"RegCreateKeyExW", "RegSetValueExW", "RegCloseKey"})));
    // Two creates were called but one was refused, and a refused create does not count as an
    // opened key.
    EXPECT_EQ(1, fake::KeysOpened());
    EXPECT_EQ(1, fake::KeysClosed());
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\02"));
    EXPECT_EQ(u"COM5:", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Name"));
    EXPECT_EQ(u"K", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Key"));
}

} // namespace
