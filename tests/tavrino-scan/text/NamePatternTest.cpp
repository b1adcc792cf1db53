// --match's patterns, as a shell matches file names, with letter case ignored.
#include "text/NamePattern.h"

#include "engine/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PatternCase {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

// gtest would print the bytes of the case, padding and all.
void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << engine::ToUtf8(c.pattern) << " on " << engine::ToUtf8(c.name);
}

class PortPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(PortPattern, MatchesAsAShellPatternIgnoringCase) {
    EXPECT_EQ(scan::MatchesPattern(GetParam().pattern, GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortPattern,
    testing::Values(
        PatternCase{u"COM1:", u"COM1:", true}, PatternCase{u"com1:", u"COM1:", true},
        PatternCase{u"COM1:", u"COM10:", false}, PatternCase{u"COM1", u"COM1:", false},
        PatternCase{u"COM*", u"COM10:", true}, PatternCase{u"*", u"", true},
        PatternCase{u"*:", u"BTD0", false}, PatternCase{u"C*1*:", u"COM21:", true},
        PatternCase{u"*1", u"COM11", true}, PatternCase{u"COM?:", u"COM7:", true},
        PatternCase{u"COM?:", u"COM17:", false}, PatternCase{u"?", u"", false},
        PatternCase{u"COM[1-3]:", u"COM2:", true}, PatternCase{u"COM[1-3]:", u"COM4:", false},
        PatternCase{u"[c]OM1:", u"COM1:", true}, PatternCase{u"COM[!1-3]:", u"COM4:", true},
        PatternCase{u"COM[!1-3]:", u"COM2:", false}, PatternCase{u"COM[]]", u"COM]", true},
        PatternCase{u"COM[1", u"COM[1", true}, PatternCase{u"COM\\*", u"COM*", true},
        PatternCase{u"COM\\*", u"COM1", false}, PatternCase{u"COM\\?", u"COM?", true},
        PatternCase{u"*\u00e9*", u"COM\u00e9:", true}, PatternCase{u"**a**b", u"xaxxb", true},
        PatternCase{u"*a*b", u"xaxxbc", false},
        // Letters fold as the registry folds names: Latin-1's too, in sets as well.
        PatternCase{u"COM\u00c9:", u"COM\u00e9:", true},
        PatternCase{u"com\u00e9:", u"COM\u00c9:", true},
        PatternCase{u"COM[\u00e0-\u00e9]", u"COM\u00c8", true},
        PatternCase{u"COM\u00f7", u"COM\u00d7", false},
        // A `-` that ends a set is one of its characters.
        PatternCase{u"COM[1-]", u"COM-", true}, PatternCase{u"COM[1-]", u"COM5", false}));

// A pattern of many stars on a long name that almost matches is work of the two lengths'
// product, not of all the ways to split the name.
TEST(PortPatternCost, ManyStarsOnALongNameEnd) {
    const std::u16string name(20000, u'a');
    const std::u16string pattern = u"*a*a*a*a*a*a*a*a*a*a*a*a*b";
    EXPECT_FALSE(scan::MatchesPattern(pattern, name));
}

} // namespace

namespace {

struct FaultCase {
    const char16_t* pattern;
    const char* fault; // empty for a pattern that is well formed
};

class PatternFault : public testing::TestWithParam<FaultCase> {};

TEST_P(PatternFault, OnlyAnOpenSetOrATrailingBackslashIsMalformed) {
    EXPECT_EQ(scan::PatternFault(GetParam().pattern), GetParam().fault)
        << engine::ToUtf8(GetParam().pattern);
}

const char kOpenSet[] = "has a '[' without the ']' that ends its set";
const char kTrailingBackslash[] = "ends in a backslash, which takes no character";

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternFault,
    testing::Values(FaultCase{u"COM[1-3]:", ""}, FaultCase{u"COM[]]", ""},
                    FaultCase{u"COM[!]]", ""}, FaultCase{u"\\[", ""}, FaultCase{u"COM\\\\", ""},
                    FaultCase{u"*", ""}, FaultCase{u"", ""}, FaultCase{u"[", kOpenSet},
                    FaultCase{u"COM[", kOpenSet}, FaultCase{u"COM[]", kOpenSet},
                    FaultCase{u"COM[!]", kOpenSet}, FaultCase{u"[1-3]:[", kOpenSet},
                    FaultCase{u"\\", kTrailingBackslash}, FaultCase{u"COM1\\", kTrailingBackslash},
                    FaultCase{u"COM\\\\\\", kTrailingBackslash}));

} // namespace
