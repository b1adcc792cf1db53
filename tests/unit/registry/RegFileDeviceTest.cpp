// The export of a real device's registry loads whole and reads back as the device holds it.
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "support/CallSequence.h"

#include <windows.h>

#include <cstring>

namespace {

// Loads a registry export from the test fixtures before each test, then reads keys and values back
// by path and compares them with what is written here. The checks cover text, subkey order, value
// types and raw bytes, so they are tied to the content of that export and change with it.
// TAVRINO_SOURCE_DIR has to be defined by the build as a string literal, since it is joined to the
// path at compile time.
const std::string kDeviceRegistry = TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";

class DeviceRegistry : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        std::optional<engine::RegFileError> error = engine::LoadRegFile(kDeviceRegistry);
        // A fatal failure in SetUp keeps the test body from running, so a file that does not load
        // is reported once, with its error.
        ASSERT_FALSE(error) << error->ToString();
    }
};

TEST_F(DeviceRegistry, ActiveDriversReadBack) {
    EXPECT_EQ(u"COM5:", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Name"));
    EXPECT_EQ(u"Drivers\\BuiltIn\\Serial1",
              ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\10", u"Key"));
    EXPECT_EQ(u"\\Drivers\\USB\\FunctionDrivers\\Serial_Class",
              ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\57", u"Key"));
    // The device opens a Key value that starts with a backslash as it stands.
    EXPECT_EQ(u"COM", ReadString(HKEY_LOCAL_MACHINE,
                                 u"\\Drivers\\USB\\FunctionDrivers\\Serial_Class", u"Prefix"));
}

TEST_F(DeviceRegistry, ActiveDriversEnumerateWithTheirGaps) {
    HKEY active = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    ASSERT_NE(nullptr, active);
    const std::vector<std::u16string> names = SubkeyNames(active);
    RegCloseKey(active);
    // Fatal, because the lines below index the list. An unbroken 01 to 65 would be 65 names, so 59
    // leaves six out; the first gap lies before names[7], which would otherwise be "08".
    ASSERT_EQ(59u, names.size());
    EXPECT_EQ(u"01", names.front());
    EXPECT_EQ(u"09", names[7]);
    EXPECT_EQ(u"65", names.back());
}

TEST_F(DeviceRegistry, ValuesKeepTheirTypesAndBytes) {
    HKEY comm = OpenOrNull(HKEY_LOCAL_MACHINE, u"Comm");
    ASSERT_NE(nullptr, comm);
    // The number is stored low byte first: 14 02 00 00 is 0x214, or 532.
    EXPECT_EQ((ValueRead{REG_DWORD, {0x14, 0x02, 0, 0}}), ReadValue(comm, u"BootCount"));
    RegCloseKey(comm);
    HKEY afd = OpenOrNull(HKEY_LOCAL_MACHINE, u"Comm\\AFD");
    ASSERT_NE(nullptr, afd);
    std::optional<ValueRead> stacks = ReadValue(afd, u"Stacks");
    RegCloseKey(afd);
    ASSERT_TRUE(stacks);
    EXPECT_EQ(static_cast<DWORD>(REG_MULTI_SZ), stacks->type);
    std::u16string units(stacks->bytes.size() / 2, u'\0');
    std::memcpy(units.data(), stacks->bytes.data(), stacks->bytes.size());
    // The length is given because the text holds nulls and would otherwise end at the first. The
    // strings with their nulls take 7, 7, 8 and 4 units, and the null that ends the list makes 27.
    EXPECT_EQ(std::u16string(u"tcpstk\0tcpip6\0irdastk\0btd\0\0", 27), units);
}

TEST_F(DeviceRegistry, GarbledAndQuotedTextReadsAsTheDeviceWroteIt) {
    EXPECT_EQ(u"(GMT+04:00) \u0008\u00C8}\u00C5 ",
              ReadString(HKEY_LOCAL_MACHINE, u"Time Zones\\Arabian Standard Time", u"Display"));
    // A NULL name reads the key's default value.
    EXPECT_EQ(u"\"%1\" %*", ReadString(HKEY_CLASSES_ROOT, u"exefile\\shell\\open\\command", NULL));
    EXPECT_NE(nullptr, OpenOrNull(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Bluetooth"));
}

} // namespace
