// #include in the device tools' files: the file it names is read in place, by its own header
// or none; one that cannot be opened is a warning, and a fault in one loads nothing at all.
#include "Utf16Text.h"
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "engine/Utf.h"
#include "fake/Registry.h"
#include "support/CallSequence.h"
#include "support/TempFolder.h"
#include "support/TestSystem.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using Defines = std::vector<std::pair<std::string, std::string>>;

// The path cases below spell this name out inside `$(...)`, so a change here has to be made there
// too.
const char kEnvironmentName[] = "TAVRINO_TEST_INCLUDE_ROOT";

// Tests write files into folder_, set defines_ where names are needed, and call Load, which reads
// from disk. A test that may not use the disk, or needs other options, calls the engine itself.
class RegFileInclude : public StandInTest {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would reach the
        // tests that run after this one.
        test_system::UnsetEnvironment(kEnvironmentName);
        StandInTest::TearDown();
    }
    // Loads the file with the defines; the warnings go to warnings_.
    std::optional<engine::RegFileError> Load(const std::string& path) {
        engine::RegFileOptions options;
        options.defines = defines_;
        // The callback holds `this` and is handed over for this one load only.
        options.warn = [this](const std::string& warning) { warnings_.push_back(warning); };
        return engine::LoadRegFile(path, options);
    }
    // The string value of HKLM\K, or "(none)".
    std::u16string Read(const WCHAR* name, const WCHAR* key = u"K") {
        // A missing value becomes text, so tests can compare plain strings and a failure shows
        // "(none)" next to what was expected.
        return ReadString(HKEY_LOCAL_MACHINE, key, name).value_or(u"(none)");
    }

    TempFolder folder_;
    // Read at each Load, so a test can change them between two loads.
    Defines defines_;
    // Grows over all loads of a test, since Load does not clear it; check it before the next load
    // or count on both.
    std::vector<std::string> warnings_;
};

const std::string kKey = "[HKEY_LOCAL_MACHINE\\K]\r\n";

TEST_F(RegFileInclude, IncludedFileIsReadInPlaceFromTheIncludingFilesFolder) {
    const std::string top = folder_.Write("top.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\Serial]\r\n"
                                                     "\"Prefix\"=\"COM\"\r\n"
                                                     "#include \"serial\\values.reg\"\r\n"
                                                     "\"Index\"=dword:1\r\n");
    // The file starts without a key, so Dll goes into Drivers\Serial, the key current at the
    // #include. It then opens Drivers\Other and includes more.reg, which is looked up in serial,
    // the folder of the file that names it, not in that of top.reg.
    folder_.Write("serial/values.reg", "\"Dll\"=\"serial.dll\" ; into the key before\r\n"
                                       "[HKEY_LOCAL_MACHINE\\Drivers\\Other]\r\n"
                                       "#include \"more.reg\"\r\n");
    folder_.Write("serial/more.reg", "\"Order\"=dword:2\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"COM", Read(u"Prefix", u"Drivers\\Serial"));
    EXPECT_EQ(u"serial.dll", Read(u"Dll", u"Drivers\\Serial"));
    HKEY other = OpenOrNull(HKEY_LOCAL_MACHINE, u"Drivers\\Other");
    ASSERT_NE(nullptr, other);
    EXPECT_EQ((ValueRead{REG_DWORD, {2, 0, 0, 0}}), ReadValue(other, u"Order"));
    // The key current at the end of an included file stays current after it. Index follows the
    // #include in top.reg and so lands in Other, not in Serial, where the line seems to stand.
    EXPECT_EQ((ValueRead{REG_DWORD, {1, 0, 0, 0}}), ReadValue(other, u"Index"));
    RegCloseKey(other);
    EXPECT_TRUE(warnings_.empty());
}

// Device build trees come from file systems that ignore letter case; an exact spelling wins.
TEST_F(RegFileInclude, IncludeSpelledInOtherLettersFindsTheFile) {
    // Both the folder and the file differ in letters from the #include line, so each part of the
    // path has to be matched, not only the last.
    folder_.Write("Files/Serial.reg", "\"Dll\"=\"serial.dll\"\r\n");
    folder_.Write("part.reg", "\"V\"=\"exact\"\r\n");
    // Where the file system ignores letter case itself, this is the same file.
    if (!test_system::FileNamesIgnoreCase()) {
        // With two files that differ only in letter case, the one spelled exactly as in the
        // #include line has to be taken. If the other were read, V would be "other".
        folder_.Write("PART.reg", "\"V\"=\"other\"\r\n");
    }
    const std::string top = folder_.Write(
        "top.reg", kKey + "#include \"FILES\\serial.REG\"\r\n#include \"part.reg\"\r\n"
                          "#include \"files\\absent.reg\"\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"serial.dll", Read(u"Dll"));
    EXPECT_EQ(u"exact", Read(u"V"));
    const std::vector<std::string> told = {
        top + ":4: warning: cannot include \"" +
        folder_.Path(test_system::IncludedSpelling("files\\absent.reg")) +
        "\": No such file or directory"};
    EXPECT_EQ(told, warnings_);
}

TEST_F(RegFileInclude, SameFileTwiceIsNoCycle) {
    // Only a file still being read can close a cycle, and part.reg is finished before its second
    // include. It opens no key, so its value goes first into A and then into B.
    const std::string top = folder_.Write(
        "top.reg", "[HKEY_LOCAL_MACHINE\\A]\r\n#include \"part.reg\"\r\n[HKEY_LOCAL_MACHINE\\B]\r\n"
                   "#include \"part.reg\"\r\n");
    folder_.Write("part.reg", "\"V\"=\"part\"\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"part", Read(u"V", u"A"));
    EXPECT_EQ(u"part", Read(u"V", u"B"));
}

TEST_F(RegFileInclude, IncludedExportsAreReadByTheirOwnHeaders) {
    const std::string top =
        folder_.Write("top.reg", kKey + "#include \"eight-bit.reg\"\r\n#include \"utf16.reg\"\r\n");
    // The byte E9 is read as Windows-1252 and the 8-bit hex(7) is widened to UTF-16, both because
    // of this file's own REGEDIT4 header. The UTF-16 file after it shows that nothing of this
    // carries over to the next include.
    folder_.Write("eight-bit.reg",
                  "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"S\"=\"S\xE9rie\"\r\n"
                  "\"M\"=hex(7):41,00,00\r\n");
    folder_.Write("utf16.reg", Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n"
                                       u"[HKEY_LOCAL_MACHINE\\K]\r\n\"W\"=\"\u20AC\"\r\n"));
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"S\u00E9rie", Read(u"S"));
    EXPECT_EQ(u"\u20AC", Read(u"W"));
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"K");
    // Three bytes in the file, 41 00 00, become three units and so six bytes.
    EXPECT_EQ((ValueRead{REG_MULTI_SZ, {0x41, 0, 0, 0, 0, 0}}), ReadValue(key, u"M"));
    RegCloseKey(key);
}

struct PathCase {
    const char* what;
    // Each path or value that starts with `/` is taken below the test's folder.
    std::string written; // the path on the #include line
    Defines defines;
    // Null leaves the variable unset.
    const char* environment; // the value of kEnvironmentName, or null
    const char16_t* from;    // the folder, a or b, the value came from
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileIncludePath : public RegFileInclude, public testing::WithParamInterface<PathCase> {};

TEST_P(RegFileIncludePath, NamesInThePathComeFromDefinesThenTheEnvironment) {
    // Both files set the same value to the name of their folder, so From tells which one was read.
    folder_.Write("a/part.reg", "\"From\"=\"a\"\r\n");
    folder_.Write("b/part.reg", "\"From\"=\"b\"\r\n");
    // rfind with position 0 can match only at the start, so this tests for a leading `/`. `/a`
    // becomes the test's folder followed by `/a`, while `a\part.reg` or a define such as `b` stays
    // as it is. The cases can thus be written before the folder's path is known.
    auto inFolder = [this](const std::string& path) {
        return path.rfind("/", 0) == 0 ? folder_.Path() + path : path;
    };
    for (const auto& [name, value] : GetParam().defines) {
        defines_.emplace_back(name, inFolder(value));
    }
    if (GetParam().environment) {
        test_system::SetEnvironment(kEnvironmentName, inFolder(GetParam().environment));
    }
    const std::string top =
        folder_.Write("top.reg", kKey + "#include \"" + inFolder(GetParam().written) + "\"\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(GetParam().from, Read(u"From"));
    // The streamed part is evaluated only when the check fails, that is when there is a warning,
    // so front() is not called on an empty list.
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

// In TwoNames the first name gives the test's folder with a slash at its end and the second gives
// `b`, so names may stand side by side as parts of a path and a doubled separator does no harm. In
// the last case the name is both a define, leading to a, and an environment variable, leading to
// b; the define wins.
INSTANTIATE_TEST_SUITE_P(
    Paths, RegFileIncludePath,
    testing::Values(
        PathCase{"Relative", "a\\part.reg", {}, nullptr, u"a"},
        PathCase{"RelativeWithSlashes", "b/part.reg", {}, nullptr, u"b"},
        PathCase{"Absolute", "/a/part.reg", {}, nullptr, u"a"},
        PathCase{"FromADefine", "$(PLATROOT)\\part.reg", {{"PLATROOT", "/a"}}, nullptr, u"a"},
        PathCase{
            "DefineNameInAnyCase", "$(platRoot)\\part.reg", {{"PLATROOT", "/b"}}, nullptr, u"b"},
        PathCase{"TwoNames",
                 "$(PLATROOT)\\$(SUB)\\part.reg",
                 {{"PLATROOT", "/"}, {"SUB", "b"}},
                 nullptr,
                 u"b"},
        PathCase{"FromTheEnvironment", "$(TAVRINO_TEST_INCLUDE_ROOT)\\part.reg", {}, "/b", u"b"},
        PathCase{"DefineBeforeTheEnvironment",
                 "$(TAVRINO_TEST_INCLUDE_ROOT)\\part.reg",
                 {{"TAVRINO_TEST_INCLUDE_ROOT", "/a"}},
                 "/b",
                 u"a"}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.what); });

TEST_F(RegFileInclude, IncludeThatCannotBeOpenedIsAWarningAndTheRestLoads) {
    // Makes `folder` exist as a directory, so that including it fails for another reason than a
    // missing file.
    folder_.Write("folder/part.reg", "\"Never\"=\"x\"\r\n");
    // A, B and C stand before, between and after the three bad includes, so each of them shows
    // that the load went on in the same key.
    const std::string top = folder_.Write("top.reg", kKey + "\"A\"=\"a\"\r\n"
                                                            "#include \"missing.reg\"\r\n"
                                                            "\"B\"=\"b\"\r\n"
                                                            "#include \"$(NOT_DEFINED)\\x.reg\"\r\n"
                                                            "#include \"folder\"\r\n"
                                                            "\"C\"=\"c\"\r\n");
    const std::optional<engine::RegFileError> error = Load(top);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"a", Read(u"A"));
    EXPECT_EQ(u"b", Read(u"B"));
    EXPECT_EQ(u"c", Read(u"C"));
    // A path that could be worked out is told in full, below the including file's folder. One with
    // an undefined name is told as written, since there is no full path to show.
    const std::vector<std::string> told = {
        top + ":3: warning: cannot include \"" + folder_.Path("missing.reg") +
            "\": No such file or directory",
        top + ":5: warning: cannot include \"$(NOT_DEFINED)\\x.reg\": $(NOT_DEFINED) is not "
              "defined",
        top + ":6: warning: cannot include \"" + folder_.Path("folder") + "\": Is a directory"};
    EXPECT_EQ(told, warnings_);
}

// Each file read is told by what it is, whatever path reached it; one never opened is not.
TEST_F(RegFileInclude, EveryFileTheLoadReadsIsToldByItsIdentity) {
    // The #include spells the file in other letters than it has on disk, so the path it is reached
    // by need not be the path compared below.
    const std::string top = folder_.Write("top.reg", kKey + "#include \"sub/PART.reg\"\r\n"
                                                            "#include \"missing.reg\"\r\n");
    const std::string part = folder_.Write("sub/part.reg", "\"A\"=\"a\"\r\n");
    // Device and inode together identify a file, however it is spelled. As a set it leaves open
    // how many times and in which order the files are told.
    std::set<std::pair<unsigned long long, unsigned long long>> told;
    engine::RegFileOptions options;
    options.opened = [&told](unsigned long long device, unsigned long long inode) {
        told.insert({device, inode});
    };
    ASSERT_FALSE(engine::LoadRegFile(top, options));
    std::set<std::pair<unsigned long long, unsigned long long>> files;
    for (const std::string& path : {top, part}) {
        files.insert(test_system::FileIdentityOf(path));
    }
    // Equality also rules out extra entries: missing.reg must not have added one.
    EXPECT_EQ(files, told);
}

TEST_F(RegFileInclude, EmptyIncludedFileIsAWarningAndAnEmptyIncludedExportAnError) {
    const std::string empty = folder_.Write("empty.reg", "");
    const std::string top =
        folder_.Write("top.reg", kKey + "#include \"empty.reg\"\r\n\"A\"=\"a\"\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"a", Read(u"A"));
    // The warning names the empty file itself and has no line number, as it concerns the file as a
    // whole.
    EXPECT_EQ(std::vector<std::string>{empty + ": warning: nothing loaded: the file is empty"},
              warnings_);
    // The same file now has a header and nothing else. A header claims to be an export, so finding
    // nothing after it ends the load instead of giving a warning.
    folder_.Write("empty.reg", "REGEDIT4\r\n\r\n");
    const std::optional<engine::RegFileError> error = Load(top);
    ASSERT_TRUE(error);
    EXPECT_EQ(empty + ": the export is empty: nothing after its header", error->ToString());
}

// Each file includes the next twice: the work doubles with each file, far within the depth
// limit, and ends at the bound of what one load reads through includes.
TEST_F(RegFileInclude, FilesIncludedOverAndOverEndAtTheBoundWithTheirFileAndLine) {
    // With f0 to f19 the nesting is only 19 deep, but f1 is read twice, f2 four times and f19 2^19
    // times, about a million reads in all. Without a bound on the total, this load would go
    // through every one of them.
    const int files = 20;
    for (int i = 0; i < files; ++i) {
        const std::string next = "f" + std::to_string(i + 1) + ".reg";
        folder_.Write("f" + std::to_string(i) + ".reg",
                      i + 1 < files ? "#include \"" + next + "\"\r\n#include \"" + next + "\"\r\n"
                                    : kKey + "\"A\"=\"a\"\r\n");
    }
    const std::optional<engine::RegFileError> error = Load(folder_.Path("f0.reg"));
    ASSERT_TRUE(error);
    // Only the folder and the two possible lines are checked, because which file is being read
    // when the bound is passed depends on the bound's value.
    EXPECT_EQ(folder_.Path(), std::filesystem::path(error->file).parent_path().string());
    EXPECT_TRUE(error->line == 1 || error->line == 2) << error->ToString();
    EXPECT_EQ("includes read more than " + std::to_string(engine::kMostIncludesRead) +
                  " files in all (files included over and over?)",
              error->message);
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
}

TEST_F(RegFileInclude, IncludesReadingMoreThanTheBoundInBytesEndThere) {
    // Two characters in front, 1020 dashes and the line end make exactly 1024 bytes, so the loop
    // below stops at exactly 64 MiB with no part of a line left over. Comment lines keep the
    // registry out of it.
    const std::string line = "; " + std::string(1020, '-') + "\r\n";
    std::string big;
    while (big.size() < 64 * 1024 * 1024) {
        big += line;
    }
    // Exactly a quarter of the bound: the fourth include reaches it, the fifth goes over.
    folder_.Write("big.reg", big);
    // Swapping with an empty string gives the 64 MiB back before the load starts; clear() may keep
    // the memory.
    std::string().swap(big);
    std::string top = kKey;
    for (int i = 0; i < 5; ++i) {
        top += "#include \"big.reg\"\r\n";
    }
    const std::optional<engine::RegFileError> error = Load(folder_.Write("top.reg", top));
    ASSERT_TRUE(error);
    EXPECT_EQ(folder_.Path("top.reg") + ":6: includes read more than " +
                  std::to_string(engine::kMostIncludedBytes >> 20) +
                  " MiB in all (files included over and over?)",
              error->ToString());
}

// What the load of top.reg (UTF-8), including the written path, warn of, or the error they end
// with.
std::vector<std::string> Including(const std::u16string& written, const Defines& defines = {}) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.reg", "\xEF\xBB\xBF" + kKey + "#include \"" + engine::ToUtf8(written) +
                        "\"\r\n\"A\"=\"a\"\r\n"}};
    std::vector<std::string> told;
    engine::RegFileOptions options;
    options.defines = defines;
    options.warn = [&told](const std::string& warning) { told.push_back(warning); };
    if (const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files, options)) {
        // An error comes last, after any warnings, so one comparison covers what was told, its
        // order and whether the load failed.
        told.push_back(error->ToString());
    }
    return told;
}

// No system takes a path longer than 32,767 units; a message shows the first 200 of one.
TEST_F(RegFileInclude, IncludePathLongerThanAnySystemTakesIsAnErrorAtItsLine) {
    // One slash and 32,766 letters are exactly 32,767 units, still allowed: the load only warns
    // that there is no such file. With one letter more the path is an error that ends the load.
    const std::u16string longest = u"/" + std::u16string(32766, u'p');
    const std::string shown = "/" + std::string(199, 'p') + "...";
    EXPECT_EQ(std::vector<std::string>{"top.reg:2: warning: cannot include \"" + shown +
                                       "\": No such file or directory"},
              Including(longest));
    EXPECT_EQ(u"a", Read(u"A"));
    // The load before this put A into the registry, so it has to go before the next one can show
    // that it loads nothing.
    fake::Reset();
    EXPECT_EQ(std::vector<std::string>{"top.reg:2: include path longer than 32767 characters: \"" +
                                       shown + "\""},
              Including(longest + u"p"));
    EXPECT_EQ(u"(none)", Read(u"A"));
    std::u16string repeated;
    // As written the path has only 3000 times 6, or 18,000 characters, which is within the limit.
    // With each name replaced by 1530 letters it would have 4,590,000, so the limit has to hold
    // for the path after its names are filled in.
    for (int i = 0; i < 3000; ++i) {
        repeated += u"$(VAR)";
    }
    EXPECT_EQ(std::vector<std::string>{"top.reg:2: include path longer than 32767 characters: \"" +
                                       std::string(200, 'v') + "...\""},
              Including(repeated, {{"VAR", std::string(1530, 'v')}}));
}

TEST_F(RegFileInclude, WarningsShowTheFirstPartOfALongPathOrName) {
    const std::u16string name(10000, u'N');
    const std::string shownName = std::string(200, 'N') + "...";
    // The path and the name are cut separately. The path's first 200 characters are `$(` and 198
    // letters, while the name without its brackets shows 200.
    EXPECT_EQ(std::vector<std::string>{"top.reg:2: warning: cannot include \"$(" +
                                       std::string(198, 'N') + "...\": $(" + shownName +
                                       ") is not defined"},
              Including(u"$(" + name + u")"));
    // A surrogate pair the cut would split is left out whole.
    const std::u16string path = std::u16string(199, u'p') + u"\U0001F600" + u"x";
    EXPECT_EQ(std::vector<std::string>{"top.reg:2: warning: cannot include \"" +
                                       std::string(199, 'p') + "...\": No such file or directory"},
              Including(path));
}

TEST_F(RegFileInclude, TextsInMemoryIncludeEachOtherAndNothingElse) {
    // This file does exist on disk, yet it must be told as missing: texts given in memory find
    // only each other.
    const std::string onDisk = folder_.Write("disk.reg", kKey + "\"Disk\"=\"x\"\r\n");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"image/top.reg", kKey + "#include \"sub\\..\\Sub\\PART.reg\"\r\n#include \"" + onDisk +
                              "\"\r\n\"C\"=\"c\"\r\n"},
        {"image/sub/part.reg", "\"B\"=\"b\"\r\n#include \"again.reg\"\r\n"},
        {"image/sub/again.reg", "\"A\"=\"a\"\r\n"}};
    engine::RegFileOptions options;
    options.warn = [this](const std::string& warning) { warnings_.push_back(warning); };
    const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files, options);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"a", Read(u"A"));
    EXPECT_EQ(u"b", Read(u"B"));
    EXPECT_EQ(u"c", Read(u"C"));
    EXPECT_EQ(u"(none)", Read(u"Disk"));
    EXPECT_EQ(std::vector<std::string>{"image/top.reg:3: warning: cannot include \"" + onDisk +
                                       "\": No such file or directory"},
              warnings_);
}

TEST_F(RegFileInclude, TheTenThousandthIncludeIsReadTheNextOneRefused) {
    auto load = [](std::size_t includes) {
        std::string top = kKey;
        for (std::size_t i = 0; i < includes; ++i) {
            // Include number n stands in line n + 1, after the key line.
            top += "#include \"part.reg\"\r\n";
        }
        const std::vector<std::pair<std::string, std::string>> files = {
            {"top.reg", top}, {"part.reg", "\"A\"=\"a\"\r\n"}};
        return engine::LoadRegTexts(files);
    };
    const std::optional<engine::RegFileError> loaded = load(engine::kMostIncludesRead);
    // ToString is reached only if the check fails, which is when there is an error to show.
    EXPECT_FALSE(loaded) << loaded->ToString();
    EXPECT_EQ(u"a", Read(u"A"));
    // Clears what the first load wrote before the second one starts.
    fake::Reset();
    const std::optional<engine::RegFileError> refused = load(engine::kMostIncludesRead + 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ("top.reg:10002: includes read more than 10000 files in all (files included over "
              "and over?)",
              refused->ToString());
}

// A path with a drive letter is taken as it stands, not from the including file's folder;
// and no blank needs to come between #include and the path.
TEST_F(RegFileInclude, DriveLetterPathIsAbsoluteAndThePathMayFollowWithoutABlank) {
    // The third text sits where the path would lead if it were joined to the including file's
    // folder. If From read "the folder", the drive letter would have been overlooked.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"image/top.reg", kKey + "#include \"C:\\x\\part.reg\"\r\n#include\"near.reg\"\r\n"},
        {"C:/x/part.reg", "\"From\"=\"the drive\"\r\n"},
        {"image/C:/x/part.reg", "\"From\"=\"the folder\"\r\n"},
        {"image/near.reg", "\"Near\"=\"x\"\r\n"}};
    const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"the drive", Read(u"From"));
    EXPECT_EQ(u"x", Read(u"Near"));
}

// Into a registry that holds keys a file is read twice; a file that is not the same the
// second time is told so. The first read's warning is where it changes here.
TEST_F(RegFileInclude, FileThatChangedWhileItWasReadIsToldSo) {
    // A key that is there before the load is what makes the loader read the files twice.
    fake::SetString(HKEY_LOCAL_MACHINE, u"Existing", u"V", u"old");
    const std::string top = folder_.Write("top.reg", kKey + "#include \"later.reg\"\r\n");
    engine::RegFileOptions options;
    // On the first read later.reg does not exist, which gives a warning, and the callback then
    // creates the file with a faulty line. The second read finds it and fails on that line.
    options.warn = [this](const std::string&) { folder_.Write("later.reg", "not a line\r\n"); };
    const std::optional<engine::RegFileError> error = engine::LoadRegFile(top, options);
    ASSERT_TRUE(error);
    EXPECT_EQ(folder_.Path("later.reg") +
                  ":1: not a key, a value or a comment (the file changed while it was read)",
              error->ToString());
}

TEST_F(RegFileInclude, TextInMemoryThatIncludesItselfIsACycle) {
    // The includes spell both names in other letters than the texts have. The cycle must still be
    // seen, and the message shows the names as they were given with the texts.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"top.reg", "\xEF\xBB\xBF" + kKey + "#include \"Other.reg\"\r\n"},
        {"other.reg", "#include \"TOP.REG\"\r\n"}};
    const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files);
    ASSERT_TRUE(error);
    EXPECT_EQ("other.reg:1: include cycle: top.reg -> other.reg -> top.reg", error->ToString());
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
}

TEST_F(RegFileInclude, IncludeInABranchNotTakenIsNotOpened) {
    folder_.Write("bad.reg", "not a line\r\n");
    // Without the define neither include may be touched: the first would give a warning and the
    // second an error.
    const std::string top =
        folder_.Write("top.reg", kKey + "IF BSP_EXTRAS\r\n#include \"missing.reg\"\r\n"
                                        "#include \"bad.reg\"\r\nENDIF\r\n\"A\"=\"a\"\r\n");
    ASSERT_FALSE(Load(top));
    EXPECT_EQ(u"a", Read(u"A"));
    EXPECT_TRUE(warnings_.empty());
    // With the name defined the same text takes the branch, and the faulty line in bad.reg ends
    // the load. This shows that the first load passed only because the branch was skipped.
    defines_ = {{"BSP_EXTRAS", ""}};
    const std::optional<engine::RegFileError> error = Load(top);
    ASSERT_TRUE(error);
    EXPECT_EQ(folder_.Path("bad.reg") + ":1: not a key, a value or a comment", error->ToString());
}

struct FaultCase {
    const char* what;
    std::string included; // the bytes of sub/inner.reg
    // Counted within inner.reg, not over the files that led to it.
    int line;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.what;
}

class RegFileIncludeFault : public RegFileInclude, public testing::WithParamInterface<FaultCase> {};

// top.reg includes sub/outer.reg, which includes inner.reg beside it.
TEST_P(RegFileIncludeFault, NamesTheIncludedFileAndItsLineAndLoadsNothing) {
    fake::SetString(HKEY_LOCAL_MACHINE, u"Existing", u"V", u"old");
    // The value and the deletion come before the include, so work is already pending when the
    // fault is found two files further down. None of it may reach the registry.
    const std::string top =
        folder_.Write("top.reg", kKey + "\"A\"=\"a\"\r\n[-HKEY_LOCAL_MACHINE\\Existing]\r\n"
                                        "#include \"sub\\outer.reg\"\r\n");
    folder_.Write("sub/outer.reg", "[HKEY_LOCAL_MACHINE\\Outer]\r\n#include \"inner.reg\"\r\n");
    folder_.Write("sub/inner.reg", GetParam().included);
    // The path expected in the message has to be spelled as the loader puts it together from the
    // #include lines, which the helper works out for this system.
    const std::string inner = folder_.Path(test_system::IncludedSpelling("sub\\inner.reg"));
    const std::optional<engine::RegFileError> error = Load(top);
    ASSERT_TRUE(error);
    // A fault of the whole file (line 0) is told without a line.
    const int line = GetParam().line;
    EXPECT_EQ(inner + (line ? ":" + std::to_string(line) : "") + ": " + GetParam().message,
              error->ToString());
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"Outer"));
    // Had the deletion in top.reg been carried out before the fault was found, this value would be
    // gone.
    EXPECT_EQ(u"old", ReadString(HKEY_LOCAL_MACHINE, u"Existing", u"V"));
}

// An IF left open is told at the line of the IF, not at the end of the file. After a REGEDIT4
// header IF is no known line at all, and a value needs a key in that same file: the key current in
// the including file counts only for files without a header. The zero bytes are built by count, as
// a string literal would end at the first one.
INSTANTIATE_TEST_SUITE_P(
    Faults, RegFileIncludeFault,
    testing::Values(
        FaultCase{"BadLine", "[HKEY_LOCAL_MACHINE\\Inner]\r\n\"V\"=dword:xyz\r\n", 2,
                  "dword value is not 1 to 8 hex digits"},
        FaultCase{"IfLeftOpen", "\"V\"=\"x\"\r\nIF BSP_SERIAL\r\n", 2,
                  "IF without an ENDIF before the end of the file"},
        FaultCase{"EndifOfTheIncludingFile", "ENDIF\r\n", 1, "ENDIF without an IF"},
        FaultCase{"ExportHoldingAnIf", "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Inner]\r\nIF X\r\n", 3,
                  "not a key, a value or a comment"},
        FaultCase{"ExportStartingWithAValue", "REGEDIT4\r\n\"V\"=\"x\"\r\n", 2,
                  "value before any key"},
        FaultCase{"BinaryData", std::string(100, '\0'), 0,
                  "not a registry file: a zero byte in line 1 (binary data, or UTF-16 without "
                  "its byte order mark)"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

TEST_F(RegFileInclude, IncludeCycleIsAnErrorAtTheLineThatClosesIt) {
    const std::string top = folder_.Path("top.reg");
    const std::string other = folder_.Path("other.reg");
    // The second case reaches the same file by another spelling, so the cycle has to be seen by
    // the file and not by its path; the message then shows the path as it was reached. In the
    // third case the line that closes the circle is in other.reg, so the error names that file and
    // not top.reg.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#include \"top.reg\"", top + ":2: include cycle: " + top + " -> " + top},
        {"#include \".\\top.reg\"", top + ":2: include cycle: " + top + " -> " +
                                        folder_.Path(test_system::IncludedSpelling(".\\top.reg"))},
        {"#include \"other.reg\"",
         other + ":1: include cycle: " + top + " -> " + other + " -> " + top}};
    // Written once for all cases, but only the third one includes it.
    folder_.Write("other.reg", "#include \"top.reg\"\r\n");
    for (const auto& [line, message] : cases) {
        folder_.Write("top.reg", kKey + line + "\r\n\"A\"=\"a\"\r\n");
        const std::optional<engine::RegFileError> error = Load(top);
        ASSERT_TRUE(error) << line;
        EXPECT_EQ(message, error->ToString());
        EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
    }
}

// f0.reg includes f1.reg, and so on to the last, which holds the value.
std::string Chain(const TempFolder& folder, int last) {
    // Writes one file more than `last`, so the value lies behind exactly `last` includes. The
    // returned path is where the load has to begin.
    for (int at = 0; at < last; ++at) {
        folder.Write("f" + std::to_string(at) + ".reg",
                     "#include \"f" + std::to_string(at + 1) + ".reg\"\r\n");
    }
    folder.Write("f" + std::to_string(last) + ".reg", kKey + "\"Deepest\"=\"x\"\r\n");
    return folder.Path("f0.reg");
}

TEST_F(RegFileInclude, IncludesNestThirtyTwoDeep) {
    const std::optional<engine::RegFileError> error =
        Load(Chain(folder_, engine::kMostIncludeDepth));
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"x", Read(u"Deepest"));
}

TEST_F(RegFileInclude, IncludesNestedDeeperAreAnError) {
    const std::optional<engine::RegFileError> error =
        Load(Chain(folder_, engine::kMostIncludeDepth + 1));
    ASSERT_TRUE(error);
    EXPECT_EQ(folder_.Path("f32.reg") + ":1: includes nested deeper than 32 files",
              error->ToString());
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"K"));
}

TEST_F(RegFileInclude, TextFromMemoryIncludesFromTheFolderOfItsName) {
    folder_.Write("part.reg", "\"V\"=\"part\"\r\n");
    const std::string text = kKey + "#include \"part.reg\"\r\n";
    // No text.reg is ever written: the name only tells where includes are looked up and what
    // messages call the text.
    ASSERT_FALSE(engine::LoadRegText(text, folder_.Path("text.reg")));
    EXPECT_EQ(u"part", Read(u"V"));

    // Takes away the V of the first load, so that "(none)" below speaks for the second.
    fake::Reset();
    engine::RegFileOptions options;
    // With this off, an #include line is passed over with a warning that shows the path as
    // written, and the load still succeeds. part.reg is there to be read, so a missing V can only
    // come from the option.
    options.followIncludes = false;
    options.warn = [this](const std::string& warning) { warnings_.push_back(warning); };
    ASSERT_FALSE(engine::LoadRegText(text, folder_.Path("text.reg"), options));
    EXPECT_EQ(u"(none)", Read(u"V"));
    EXPECT_EQ(std::vector<std::string>{folder_.Path("text.reg") +
                                       ":2: warning: \"part.reg\" not included"},
              warnings_);
}

} // namespace
