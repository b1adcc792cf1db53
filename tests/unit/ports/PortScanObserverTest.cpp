// The scan's observer: told of each entry as it is added, with the keys the scan has open for
// it, and of where each walk of subkeys ended; the scan's calls are the same with it or not.
#include "support/CallSequence.h"
#include "support/PortChecks.h"
#include "support/SmallDevice.h"

#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "host/Utf.h"
#include "ports/PortList.h"
#include "ports/PortScanObserver.h"

#include <map>
#include <string>
#include <vector>

namespace {

const LONG kAccessDenied = 5;

std::string SectionName(PortScanObserver::Section section) {
    return section == PortScanObserver::kActiveDrivers ? "drivers" : "bluetooth";
}

// Each call as a line; the keys shown by a value they hold.
class ReadingObserver : public PortScanObserver {
public:
    void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY key) override {
        const bool drivers = section == kActiveDrivers;
        told.push_back("entry " + std::to_string(index) + " " + SectionName(section) + " " +
                       host::ToUtf8(subkeyName) + " " + Value(key, drivers ? u"Name" : u"Port") +
                       " open keys " + std::to_string(fake::OpenKeys().size()));
    }
    void WalkEnded(Section section, HKEY sectionKey, DWORD index, LONG result) override {
        WCHAR first[16];
        DWORD units = 16;
        const LONG read = RegEnumKeyExW(sectionKey, 0, first, &units, NULL, NULL, NULL, NULL);
        told.push_back("end " + SectionName(section) + " at " + std::to_string(index) + ": " +
                       std::to_string(result) + ", first subkey " +
                       (read == ERROR_SUCCESS ? host::ToUtf8(first) : "none"));
    }

    std::vector<std::string> told;

private:
    static std::string Value(HKEY key, LPCWSTR name) {
        Text text;
        return PortList::QueryStringValue(key, name, text) == ERROR_SUCCESS
                   ? host::ToUtf8(text.Get())
                   : "(none)";
    }
};

// Only what the calls give, reading nothing.
class PassiveObserver : public PortScanObserver {
public:
    void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY) override {
        entries[index] = SectionName(section) + " " + host::ToUtf8(subkeyName);
    }
    void WalkEnded(Section, HKEY, DWORD, LONG) override {}

    std::map<UINT, std::string> entries;
};

class PortScanObserverTest : public StandInTest {};

TEST_F(PortScanObserverTest, IsToldOfEachEntryWithItsOpenKeysAndWhereEachWalkEnded) {
    LoadRegistry(Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
                 Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
                 Instance("02", "\"Name\"=\"NFY0:\"") +
                 Instance("03", "\"Name\"=\"COM2:\"\n\"Key\"=\"Drivers\\\\Gone\"") +
                 Instance("04", "\"Name\"=\"COM3:\"") +
                 Instance("05" + std::string(126, 'x'), "\"Name\"=\"COM4:\"") +
                 Instance("06", "\"Name\"=\"COM5:\"") + BluetoothPort("1", "\"Port\"=\"COM8\""));
    ReadingObserver observer;
    PortList list;
    EXPECT_EQ(list.Enumerate(&observer), 4u);
    EXPECT_EQ(observer.told, (std::vector<std::string>{
                                 "entry 0 drivers 01 COM1: open keys 2",
                                 "entry 1 drivers 03 COM2: open keys 2",
                                 "entry 2 drivers 04 COM3: open keys 2",
                                 "end drivers at 4: 234, first subkey 01",
                                 "entry 3 bluetooth 1 COM8 open keys 2",
                                 "end bluetooth at 1: 259, first subkey 1",
                             }));
    EXPECT_TRUE(EveryKeyClosed());
}

TEST_F(PortScanObserverTest, SectionsThatDoNotOpenHaveNoWalk) {
    ReadingObserver observer;
    PortList list;
    EXPECT_EQ(list.Enumerate(&observer), 0u);
    EXPECT_TRUE(observer.told.empty());
    LoadRegistry(Section("Drivers\\Active"));
    list.Enumerate(&observer);
    EXPECT_EQ(observer.told,
              (std::vector<std::string>{"end drivers at 0: 259, first subkey none"}));
}

class ObservedScan : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        LoadRegistry(kSmallDevice);
    }
    // The calls of one scan, every function's.
    std::vector<std::string> CallsOf(PortScanObserver* observer) {
        const std::size_t mark = fake::Calls().size();
        PortList list;
        EXPECT_EQ(RowsOf(list), PortRows());
        list.Enumerate(observer);
        EXPECT_EQ(RowsOf(list), kSmallDeviceRows);
        return CallsSince(mark, {"RegOpenKeyExW", "RegEnumKeyExW", "RegQueryValueExW",
                                 "RegCloseKey", "LocalAlloc", "LocalFree"});
    }
};

TEST_F(ObservedScan, MakesTheSameCallsAsTheScanWithout) {
    PassiveObserver observer;
    const std::vector<std::string> without = CallsOf(nullptr);
    EXPECT_FALSE(without.empty());
    EXPECT_TRUE(SameCalls(without, CallsOf(&observer)));
}

// Whatever fails, each entry of the list was told once, at its index, from its own subkey.
TEST_F(ObservedScan, TellsEveryEntryTheListKeepsWhateverFails) {
    const std::map<std::string, std::string> portOf = {{"drivers 01", "COM1:"},
                                                       {"drivers 03", "COM2:"},
                                                       {"bluetooth 1", "COM8:"},
                                                       {"bluetooth 2", "COM9:"}};
    for (const char* function : {"LocalAlloc", "RegOpenKeyExW", "RegQueryValueExW"}) {
        for (int nth = 1; nth <= 16; ++nth) {
            SCOPED_TRACE(std::string(function) + " " + std::to_string(nth));
            if (std::string(function) == "LocalAlloc") {
                fake::FailLocalAlloc(nth);
            } else {
                fake::ScriptAnswer(function, nth, kAccessDenied);
            }
            PassiveObserver observer;
            PortList list;
            try {
                list.Enumerate(&observer);
            } catch (const PortListFailure&) {
            }
            std::vector<std::string> told;
            for (const auto& [index, entry] : observer.entries) {
                EXPECT_LT(index, list.GetCount());
                told.push_back(portOf.at(entry));
            }
            std::vector<std::string> listed;
            for (const auto& row : RowsOf(list)) {
                listed.push_back(row.first);
            }
            EXPECT_EQ(told, listed);
        }
    }
}

} // namespace
