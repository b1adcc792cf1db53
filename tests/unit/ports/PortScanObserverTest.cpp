// The scan's observer: told of each driver's key while the scan has it open, of each entry as
// it is added, with the keys the scan has open for it, and of where each walk of subkeys
// ended; the scan's calls are the same with it or not.
#include "support/CallSequence.h"
#include "support/PortChecks.h"
#include "support/SmallDevice.h"

#include "engine/Utf.h"
#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"
#include "ports/PortScanObserver.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const LONG kAccessDenied = 5;

std::string SectionName(PortScanObserver::Section section) {
    return section == PortScanObserver::kActiveDrivers ? "drivers" : "bluetooth";
}

// Joins the paths of the keys open at this moment. Called from inside the observer's methods, it
// records which keys the scan holds while it makes the call.
std::string KeysOpenNow() {
    std::string keys;
    for (const std::string& key : fake::OpenKeys()) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    return keys;
}

// Each call as a line; the keys shown by a value they hold.
class ReadingObserver : public PortScanObserver {
public:
    // Reading FriendlyName through the handle proves more than the path does: the handle must be
    // open and belong to the driver's key, or the line would not show the right value.
    void DriverKeyRead(LPCWSTR subkeyName, LPCWSTR path, HKEY driverKey) override {
        told.push_back("driver key " + engine::ToUtf8(subkeyName) + " at " + engine::ToUtf8(path) +
                       " " + Value(driverKey, u"FriendlyName") + " open " + KeysOpenNow());
    }
    // The key is that of the entry's own subkey, so the port's name is found under Name for a
    // driver and under Port for a Bluetooth port. The value is shown as stored, hence COM8 without
    // the colon the list adds.
    void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY key) override {
        const bool drivers = section == kActiveDrivers;
        told.push_back("entry " + std::to_string(index) + " " + SectionName(section) + " " +
                       engine::ToUtf8(subkeyName) + " " + Value(key, drivers ? u"Name" : u"Port") +
                       " open " + KeysOpenNow());
    }
    // Enumerates index 0 again through the section's key. This works only while the scan still has
    // that key open, so the result shows that the call comes before the close.
    void WalkEnded(Section section, HKEY sectionKey, DWORD index, LONG result) override {
        WCHAR first[16];
        DWORD units = 16;
        const LONG read = RegEnumKeyExW(sectionKey, 0, first, &units, NULL, NULL, NULL, NULL);
        told.push_back("end " + SectionName(section) + " at " + std::to_string(index) + ": " +
                       std::to_string(result) + ", first subkey " +
                       (read == ERROR_SUCCESS ? engine::ToUtf8(first) : "none"));
    }

    std::vector<std::string> told;

private:
    // A value that cannot be read gives "(none)", which keeps a missing value apart from one that
    // is present but empty.
    static std::string Value(HKEY key, LPCWSTR name) {
        Text text;
        return PortList::QueryStringValue(key, name, text) == ERROR_SUCCESS
                   ? engine::ToUtf8(text.Get())
                   : "(none)";
    }
};

// Only what the calls give, reading nothing.
class PassiveObserver : public PortScanObserver {
public:
    // Makes no registry call of its own, unlike ReadingObserver, whose queries would appear in the
    // log and spoil a comparison of the scan's calls.
    void DriverKeyRead(LPCWSTR subkeyName, LPCWSTR path, HKEY) override {
        told.push_back("driver key " + engine::ToUtf8(subkeyName) + " at " + engine::ToUtf8(path) +
                       " open " + KeysOpenNow());
        // The log's length splits it in two: calls at a lower position were made before this
        // notification, the others after it.
        driverKeyAt.push_back(fake::Calls().size());
    }
    void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY) override {
        // Keyed by index, so walking the map gives the entries in the list's order. Two
        // notifications for one index would leave a single entry and show up as a row too few.
        entries[index] = SectionName(section) + " " + engine::ToUtf8(subkeyName);
        told.push_back("entry " + entries[index]);
    }
    void WalkEnded(Section section, HKEY, DWORD, LONG) override {
        told.push_back("end " + SectionName(section));
    }

    std::map<UINT, std::string> entries;
    std::vector<std::string> told;
    std::vector<std::size_t> driverKeyAt; // the length of the call log at each DriverKeyRead
};

class PortScanObserverTest : public StandInTest {};

TEST_F(PortScanObserverTest, IsToldOfEachEntryWithItsOpenKeysAndWhereEachWalkEnded) {
    // Each instance takes another way. 02 is no COM port, so its driver's key is not opened and
    // nothing is told. The key of 03 does not exist: an entry but no driver key. The key of 04
    // opens without a friendly name and is still told. The name of 05 has 2 + 126 = 128 characters
    // and does not fit the buffer, which ends the walk before 06 is reached.
    LoadRegistry(Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
                 Section("Drivers\\Bare") +
                 Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
                 Instance("02", "\"Name\"=\"NFY0:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
                 Instance("03", "\"Name\"=\"COM2:\"\n\"Key\"=\"Drivers\\\\Gone\"") +
                 Instance("04", "\"Name\"=\"COM3:\"\n\"Key\"=\"Drivers\\\\Bare\"") +
                 Instance("05" + std::string(126, 'x'), "\"Name\"=\"COM4:\"") +
                 Instance("06", "\"Name\"=\"COM5:\"") + BluetoothPort("1", "\"Port\"=\"COM8\""));
    ReadingObserver observer;
    PortList list;
    // Four entries: COM1:, COM2:, COM3: and COM8:.
    EXPECT_EQ(list.Enumerate(&observer), 4u);
    const std::string active = "Drivers\\Active";
    // The entry's index is its place in the list, not in the registry: instance 03 is entry 1
    // because 02 was passed over. The walk's index is that of the subkey it stopped at, so 05 is
    // reported as 4. The result is 234 where a name did not fit and 259 where the subkeys ran out.
    EXPECT_EQ(observer.told,
              (std::vector<std::string>{
                  "driver key 01 at Drivers\\Serial Serial Cable open " + active + ", " + active +
                      "\\01, Drivers\\Serial",
                  "entry 0 drivers 01 COM1: open " + active + ", " + active + "\\01",
                  "entry 1 drivers 03 COM2: open " + active + ", " + active + "\\03",
                  "driver key 04 at Drivers\\Bare (none) open " + active + ", " + active +
                      "\\04, Drivers\\Bare",
                  "entry 2 drivers 04 COM3: open " + active + ", " + active + "\\04",
                  "end drivers at 4: 234, first subkey 01",
                  "entry 3 bluetooth 1 COM8 open Software\\Microsoft\\Bluetooth\\Serial\\Ports, "
                  "Software\\Microsoft\\Bluetooth\\Serial\\Ports\\1",
                  "end bluetooth at 1: 259, first subkey 1",
              }));
    EXPECT_TRUE(EveryKeyClosed());
}

TEST_F(PortScanObserverTest, SectionsThatDoNotOpenHaveNoWalk) {
    ReadingObserver observer;
    PortList list;
    // Nothing is loaded yet, so neither section opens and not even the end of a walk is told.
    EXPECT_EQ(list.Enumerate(&observer), 0u);
    EXPECT_TRUE(observer.told.empty());
    // Now the drivers' section exists but has no subkeys. Its walk starts and ends at index 0,
    // while the Bluetooth section, still absent, stays silent.
    LoadRegistry(Section("Drivers\\Active"));
    list.Enumerate(&observer);
    EXPECT_EQ(observer.told,
              (std::vector<std::string>{"end drivers at 0: 259, first subkey none"}));
}

class ObservedScan : public StandInTest {
protected:
    void SetUp() override {
        // The base class's setup has to run first; the registry is loaded on top of it.
        StandInTest::SetUp();
        LoadRegistry(kSmallDevice);
    }
    // The calls of one scan, every function's.
    std::vector<std::string> CallsOf(PortScanObserver* observer) {
        const std::size_t mark = fake::Calls().size();
        PortList list;
        // The list starts empty, so the rows compared below come from this scan alone.
        EXPECT_EQ(RowsOf(list), PortRows());
        list.Enumerate(observer);
        EXPECT_EQ(RowsOf(list), kSmallDeviceRows);
        // Allocations and releases are compared along with the registry calls, so an observer that
        // made the scan copy a text would be noticed. The calls are collected before the list is
        // destroyed, and the next scan takes a new mark, so the destructor's releases appear in
        // neither result.
        return CallsSince(mark, {"RegOpenKeyExW", "RegEnumKeyExW", "RegQueryValueExW",
                                 "RegCloseKey", "LocalAlloc", "LocalFree"});
    }
};

// The one driver key line expected for kSmallDevice. Three keys are open when it is told: the
// section, the instance and the driver's key.
const std::string kDriverKeyTold =
    "driver key 01 at Drivers\\Serial open Drivers\\Active, Drivers\\Active\\01, Drivers\\Serial";

TEST_F(ObservedScan, MakesTheSameCallsAsTheScanWithout) {
    PassiveObserver observer;
    // The scan without an observer is the reference. It must not be empty, or two empty logs would
    // count as equal.
    const std::vector<std::string> without = CallsOf(nullptr);
    EXPECT_FALSE(without.empty());
    EXPECT_TRUE(SameCalls(without, CallsOf(&observer)));
    EXPECT_EQ(observer.told,
              (std::vector<std::string>{kDriverKeyTold, "entry drivers 01", "entry drivers 03",
                                        "end drivers", "entry bluetooth 1", "entry bluetooth 2",
                                        "end bluetooth"}));
}

// The scan has read the description from the driver's key and not yet closed it.
TEST_F(ObservedScan, IsToldOfTheDriversKeyBetweenItsReadAndItsClose) {
    PassiveObserver observer;
    PortList list;
    list.Enumerate(&observer);
    // Exactly one driver key is read in this registry, so a single position is enough to split the
    // log.
    ASSERT_EQ(observer.driverKeyAt.size(), 1u);
    const std::vector<fake::Call>& log = fake::Calls();
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Keeps only functions whose name starts with "Reg". Allocations and releases may fall
        // between the read and the close and would hide the two neighbours looked for here.
        if (log[i].function.rfind("Reg", 0) == 0) {
            (i < observer.driverKeyAt[0] ? before : after).push_back(log[i].ToString());
        }
    }
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(before.back(),
              R"(RegQueryValueExW(hkey:Drivers\Serial, "FriendlyName", null, ptr, ptr, 26))");
    EXPECT_EQ(after.front(), R"(RegCloseKey(hkey:Drivers\Serial))");
}

// Whatever fails, each entry of the list was told once, at its index, from its own subkey; a
// driver's key, only while it is open, and right before its instance's entry if there is one.
TEST_F(ObservedScan, TellsEveryEntryTheListKeepsWhateverFails) {
    // These count over all rounds how often the driver key was followed by an entry and how often
    // not. Both are checked at the end, so that neither case goes untested unnoticed.
    int driverKeyThenEntry = 0;
    int driverKeyWithoutEntry = 0;
    // Translates what the observer noted into the port the list should hold there. An entry from
    // another subkey is not in the map, and at() then throws and fails the test.
    const std::map<std::string, std::string> portOf = {{"drivers 01", "COM1:"},
                                                       {"drivers 03", "COM2:"},
                                                       {"bluetooth 1", "COM8:"},
                                                       {"bluetooth 2", "COM9:"}};
    // Three functions with sixteen positions each make 48 rounds, each with a new observer and a
    // new list.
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
                // A failed allocation can end the scan with an exception, while failed registry
                // calls only shorten the list. The exception is ignored on purpose: the entries
                // added before it are still in the list and must match what was told.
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
            // Equal sequences mean that no entry was told without being kept, none was kept
            // without being told, and the indices agree.
            EXPECT_EQ(told, listed);

            const std::vector<std::string>& calls = observer.told;
            const auto driverKey = std::find(calls.begin(), calls.end(), kDriverKeyTold);
            const auto entry = std::find(calls.begin(), calls.end(), "entry drivers 01");
            for (const std::string& call : calls) {
                // Lines about other things pass through the first half of the condition. A line
                // that begins with "driver key" must equal the expected one completely, including
                // the keys open at that time.
                EXPECT_TRUE(call.rfind("driver key", 0) != 0 || call == kDriverKeyTold) << call;
            }
            EXPECT_LE(std::count(calls.begin(), calls.end(), kDriverKeyTold), 1);
            // The description is the driver key's: its entry follows the key's call.
            if (!RowsOf(list).empty() && RowsOf(list)[0] == kSmallDeviceRows[0]) {
                // The first row equals the clean scan's only if its description was read, and that
                // text comes from the driver's key.
                EXPECT_NE(driverKey, calls.end());
            }
            if (driverKey != calls.end()) {
                // No other notification may come between the two. The entry can still be missing:
                // its memory is allocated after the driver's key is closed, and that allocation
                // may be the one that fails.
                EXPECT_TRUE(entry == calls.end() || entry == driverKey + 1);
                ++(entry == calls.end() ? driverKeyWithoutEntry : driverKeyThenEntry);
            }
        }
    }
    // Without these two checks the conditions inside the loop could hold simply because one of the
    // cases never occurred.
    EXPECT_GT(driverKeyThenEntry, 0);
    EXPECT_GT(driverKeyWithoutEntry, 0);
}

} // namespace
