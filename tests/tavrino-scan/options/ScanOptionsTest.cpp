// The command line as GNU tools take it: short options together, long ones cut short where
// no other begins so, and value words in any letter case.
#include "ScanRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares runs of the command line with one another or with fixed messages. The first test runs
// each short spelling and its full form on the same sample file and expects equal results, so it
// does not depend on what the sample holds. The second gives command lines that must be refused
// with status 2 and nothing on standard output. The last shows that a word after "--" is opened as
// a file.
const std::string kSample = std::string(TAVRINO_SOURCE_DIR) + "/tests/fixtures/sample-device.reg";

struct SpellingCase {
    std::vector<std::string> given;
    std::vector<std::string> spelledOut;
};

// Each spelling runs as its spelled-out form does: the same output, errors and status.
TEST(ScanOptions, ShortOptionsTogetherAndLongOnesCutShortAreTheOptionsTheyName) {
    // In a group of short options, what follows D is its value: -vDBOARD defines BOARD, and -vD
    // takes the next word instead. A long option may be cut only as far as it stays the one that
    // fits: --verb can be nothing but --verbose, while --ver also fits --version. The value words
    // CSV, Json and Bluetooth are given in other letter case than their full forms.
    const std::vector<SpellingCase> cases = {
        {{"-vq", kSample}, {"-v", "-q", kSample}},
        {{"-vDBOARD", kSample}, {"-v", "-D", "BOARD", kSample}},
        {{"-vD", "BOARD", kSample}, {"--verbose", "--define=BOARD", kSample}},
        {{"--verb", "--tab", kSample}, {"--verbose", "--table", kSample}},
        {{"--form=CSV", "--sou", "Bluetooth", kSample},
         {"--format=csv", "--source=bluetooth", kSample}},
        {{"--format", "Json", kSample}, {"--format=json", kSample}},
        {{"--ig", "--boot", kSample}, {"--ignore-active", "--boot", kSample}},
        {{"-V"}, {"--version"}},
        {{"-vh"}, {"--help"}},
        {{"--he"}, {"--help"}},
        {{"--q", "--match=COM9:", kSample}, {"--quiet", "--match=COM9:", kSample}},
    };
    for (const SpellingCase& spelling : cases) {
        const ScanRun given = Scan(spelling.given);
        const ScanRun spelledOut = Scan(spelling.spelledOut);
        const std::string name = testing::PrintToString(spelling.given);
        EXPECT_EQ(given.status, 0) << name << given.err;
        EXPECT_EQ(given.out, spelledOut.out) << name;
        EXPECT_EQ(given.err, spelledOut.err) << name;
    }
}

TEST(ScanOptions, AnOptionCutShortToMoreThanOneIsAUsageErrorThatNamesThem) {
    // Each message is the first line alone; the loop adds the hint that ends them all. In -qV=1
    // the letters are read one by one, so the "=" after V is taken for an option, and V does not
    // print the version before that is found.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--e", kSample},
         "tavrino-scan: option '--e' is ambiguous; it could be --each --export\n"},
        {{"--b", kSample}, "tavrino-scan: option '--b' is ambiguous; it could be --boot --bom\n"},
        {{"--ver", kSample},
         "tavrino-scan: option '--ver' is ambiguous; it could be --verbose --version\n"},
        {{"-vx", kSample}, "tavrino-scan: unknown option '-x' in '-vx'\n"},
        {{"-qV=1"}, "tavrino-scan: unknown option '-=' in '-qV=1'\n"},
        {{"--each", "--export=-", kSample},
         "tavrino-scan: --export writes one registry, and --each scans each file apart: they do "
         "not go together\n"},
        {{"--table"}, "tavrino-scan: no registry file given, and standard input is a terminal\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const ScanRun run = Scan(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message + "Try 'tavrino-scan --help'.\n");
    }
}

// A lone "-" and what follows "--" are files, however they are spelled.
TEST(ScanOptions, AfterTwoDashesEveryArgumentIsAFile) {
    // Without the "--" this word would be the options -v and -q. The test needs the working folder
    // to have no file of that name: status 1 shows that it was opened and not parsed.
    const ScanRun run = Scan({"--", "-vq"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "-vq: cannot read the file: No such file or directory\n");
}

} // namespace
