/*
 * Checks how RegEnumKeyExW lists the subkeys of a key: their order, the end of the list, the room
 * a name needs, and the cost per index. A test fills the tree through the fake:: calls, then reads
 * it back through the Windows calls, directly or with the SubkeyNames helper. Handles that a test
 * opens are closed in that test, while HKEY_LOCAL_MACHINE is used as it is. The last two tests
 * measure work as differences of fake::EntriesVisited, so their limits do not depend on the speed
 * of the machine.
 */
#include "support/RegistryReading.h"

#include "fake/Registry.h"
#include "support/CallSequence.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

class RegistryEnum : public StandInTest {};

// The names are created out of order, so creation order cannot pass for name order. Comparison
// goes unit by unit, not by number: "C10" comes before "c2" because '1' is below '2'. "[" (0x5B)
// and "_" (0x5F) lie between 'Z' and 'a', so folding to lower case would put them before the
// letters.
TEST_F(RegistryEnum, SubkeysComeInCaseInsensitiveOrderWithTheirOwnSpelling) {
    // Folded to upper case, as Windows compares: "_" and "[" sort after the letters.
    for (const char16_t* name : {u"_x", u"b", u"\u00E4", u"C10", u"[", u"Z", u"A", u"c2"}) {
        fake::CreateKey(HKEY_LOCAL_MACHINE, std::u16string(u"Order\\") + name);
    }
    // "B" must find the existing "b" and put Deeper below it. A second entry, or a changed
    // spelling, would show in the list.
    fake::SetString(HKEY_LOCAL_MACHINE, u"Order\\B\\Deeper", u"V", u"v");
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"Order");
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(
        (std::vector<std::u16string>{u"A", u"b", u"C10", u"c2", u"Z", u"[", u"_x", u"\u00E4"}),
        SubkeyNames(key));
    RegCloseKey(key);
}

// Two subkeys have the indices 0 and 1, so 2 is the first index past the end. For a key without
// subkeys, 0 already is.
TEST_F(RegistryEnum, IndexPastTheEndIsNoMoreItems) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Two\\One");
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Two\\Two");
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Empty");
    HKEY two = OpenOrNull(HKEY_LOCAL_MACHINE, u"Two");
    HKEY empty = OpenOrNull(HKEY_LOCAL_MACHINE, u"Empty");
    WCHAR name[128];
    DWORD chars = 128;
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyExW(two, 2, name, &chars, NULL, NULL, NULL, NULL));
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyExW(two, 99, name, &chars, NULL, NULL, NULL, NULL));
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyExW(empty, 0, name, &chars, NULL, NULL, NULL, NULL));
    RegCloseKey(two);
    RegCloseKey(empty);
}

// One name length against one buffer size. bufferChars is what the call is told, in characters and
// with room for the null.
struct NameFit {
    std::size_t nameLength;
    DWORD bufferChars;
    LONG expected;
};

void PrintTo(const NameFit& c, std::ostream* out) {
    *out << c.nameLength << " chars in " << c.bufferChars;
}

class EnumNameFit : public RegistryEnum, public testing::WithParamInterface<NameFit> {};

// The terminating null counts: a name fits only in a buffer longer than itself.
TEST_P(EnumNameFit, NameMustFitWithItsNull) {
    const std::u16string subkey(GetParam().nameLength, u'n');
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Parent\\" + subkey);
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"Parent");
    ASSERT_NE(nullptr, key);
    // One unit more than the call is told of: data() then points at real storage even for a size
    // of 0, and a null written just past the stated end would replace a '#'.
    std::vector<WCHAR> name(GetParam().bufferChars + 1, u'#');
    DWORD chars = GetParam().bufferChars;
    EXPECT_EQ(GetParam().expected,
              RegEnumKeyExW(key, 0, name.data(), &chars, NULL, NULL, NULL, NULL));
    if (GetParam().expected == ERROR_SUCCESS) {
        // On success the count comes back without the null: 127 for a name that fills a buffer of
        // 128.
        EXPECT_EQ(GetParam().nameLength, chars);
        EXPECT_EQ(subkey, std::u16string(name.data()));
    } else {
        // A name that does not fit is not cut short either: every '#' must still be there, the
        // extra one included.
        EXPECT_EQ(std::u16string(name.size(), u'#'), std::u16string(name.begin(), name.end()));
    }
    RegCloseKey(key);
}

// Pairs on both sides of the limit: 127 characters and a null fill 128 exactly, 128 characters
// would need 129. One character needs 2, so sizes 1 and 0 both fail.
INSTANTIATE_TEST_SUITE_P(
    Sizes, EnumNameFit,
    testing::Values(NameFit{127, 128, ERROR_SUCCESS}, NameFit{128, 128, ERROR_MORE_DATA},
                    NameFit{200, 128, ERROR_MORE_DATA}, NameFit{1, 2, ERROR_SUCCESS},
                    NameFit{1, 1, ERROR_MORE_DATA}, NameFit{1, 0, ERROR_MORE_DATA}));

// A predefined root serves as the parent without being opened first, and its subkeys are sorted
// like others: Comm comes first though it was created last.
TEST_F(RegistryEnum, RootsEnumerateToo) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Drivers\\Active");
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"Comm");
    EXPECT_EQ((std::vector<std::u16string>{u"Comm", u"Drivers"}), SubkeyNames(HKEY_LOCAL_MACHINE));
}

TEST_F(RegistryEnum, ClassAndTimeAreEmpty) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"P\\Child");
    WCHAR name[16];
    DWORD chars = 16;
    // The class buffer and the time start with values other than the expected ones, so the empty
    // class and the zero time must have been written by the call.
    WCHAR className[8] = {u'#', u'#'};
    DWORD classChars = 8;
    FILETIME time = {7, 7};
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"P");
    EXPECT_EQ(ERROR_SUCCESS,
              RegEnumKeyExW(key, 0, name, &chars, NULL, className, &classChars, &time));
    RegCloseKey(key);
    EXPECT_EQ(u"", std::u16string(className));
    EXPECT_EQ(0u, classChars);
    EXPECT_EQ(0u, time.dwLowDateTime + time.dwHighDateTime);
}

// Index 0 exists, so the error can only be about the null pointer, not about a missing item.
TEST_F(RegistryEnum, MissingNameOrSizeIsAnInvalidParameter) {
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"P\\Child");
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"P");
    WCHAR name[16];
    DWORD chars = 16;
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegEnumKeyExW(key, 0, NULL, &chars, NULL, NULL, NULL, NULL));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegEnumKeyExW(key, 0, name, NULL, NULL, NULL, NULL, NULL));
    RegCloseKey(key);
}

TEST_F(RegistryEnum, DeletedSubkeysNoLongerEnumerate) {
    // Setting a value creates the keys on its path, so Gone has a subkey and a value below it when
    // it is deleted. The deletion ignores case and takes the whole subtree along.
    fake::SetDword(HKEY_LOCAL_MACHINE, u"P\\Gone\\Below", u"V", 1);
    fake::CreateKey(HKEY_LOCAL_MACHINE, u"P\\Kept");
    fake::DeleteKey(HKEY_LOCAL_MACHINE, u"p\\GONE");
    // Deleting a key that does not exist has no effect on its siblings.
    fake::DeleteKey(HKEY_LOCAL_MACHINE, u"P\\Never");
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"P");
    EXPECT_EQ((std::vector<std::u16string>{u"Kept"}), SubkeyNames(key));
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"P\\Gone\\Below"));
    RegCloseKey(key);
}

// Names "K00000" to "K19999", made in a shuffled order.
std::vector<std::u16string> ManySubkeys(const std::u16string& parent, int count) {
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i) {
        // Adding 100000 and dropping the first digit pads with zeros: 42 gives "100042", then
        // "00042". With equal lengths, name order is number order. This holds for counts up to
        // 100000.
        const std::string digits = std::to_string(100000 + i).substr(1);
        names.push_back(u"K" + std::u16string(digits.begin(), digits.end()));
    }
    std::vector<std::u16string> shuffled = names;
    // A fixed seed, so that a failure comes again in the next run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::u16string& name : shuffled) {
        fake::CreateKey(HKEY_LOCAL_MACHINE, parent + u"\\" + name);
    }
    // The sorted list is returned, not the shuffled one, so names[i] is the name expected at index
    // i.
    return names;
}

// Each index costs the same, the last as the first: no walk from the start for every index.
TEST_F(RegistryEnum, EveryIndexLooksAtTheSameFewEntriesHoweverManySubkeys) {
    const int count = 20000;
    const std::vector<std::u16string> names = ManySubkeys(u"Many", count);
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"Many");
    ASSERT_NE(nullptr, key);
    WCHAR name[16];
    DWORD chars = 16;
    // This call is made before any counting, so work done once, at the first enumeration, is not
    // charged to an index below.
    ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyExW(key, 0, name, &chars, NULL, NULL, NULL, NULL));
    std::uint64_t most = 0;
    for (DWORD index : {DWORD(0), DWORD(1), DWORD(count / 2), DWORD(count - 1)}) {
        // The call before left the length 6 here, and "K00000" with its null needs 7: without the
        // reset the next call would fail.
        chars = 16;
        const std::uint64_t before = fake::EntriesVisited();
        ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyExW(key, index, name, &chars, NULL, NULL, NULL, NULL));
        most = std::max(most, fake::EntriesVisited() - before);
        EXPECT_EQ(names[index], std::u16string(name));
    }
    // A walk from the start would visit about 20000 entries for the last index.
    EXPECT_LE(most, 2u);
    const std::uint64_t before = fake::EntriesVisited();
    EXPECT_EQ(names, SubkeyNames(key));
    // 40000 visits at most for the whole list. Walking from the start for every index would take
    // about 200 million.
    EXPECT_LE(fake::EntriesVisited() - before, 2u * count);
    RegCloseKey(key);
}

// A subkey is found by its name, not by looking through its siblings.
TEST_F(RegistryEnum, OpeningAnyOfManySubkeysLooksAtAFewEntries) {
    const int count = 20000;
    const std::vector<std::u16string> names = ManySubkeys(u"Many", count);
    const std::uint64_t before = fake::EntriesVisited();
    // Each open walks two levels, with the parent in another case than it was created in. The
    // limit is four visits per open on average, where a search through the siblings would need
    // thousands.
    for (const std::u16string& name : names) {
        HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, (u"many\\" + name).c_str());
        ASSERT_NE(nullptr, key);
        RegCloseKey(key);
    }
    EXPECT_LE(fake::EntriesVisited() - before, 4u * count);
}

} // namespace
