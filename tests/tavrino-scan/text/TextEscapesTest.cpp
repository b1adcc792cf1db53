// Each format's escapes, unit by unit: what lines, JSON and CSV make of the texts a registry
// can hold, broken surrogate pairs and long texts among them.
#include "text/TextEscapes.h"
#include "text/PrintableMessages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

enum class Format { kPrintable, kJson, kCsv };

std::string Escaped(Format format, std::u16string_view text) {
    std::ostringstream stream;
    {
        scan::OutputBuffer out(stream);
        switch (format) {
        case Format::kPrintable:
            scan::AppendPrintable(text, out);
            break;
        case Format::kJson:
            scan::AppendJsonString(text, out);
            break;
        case Format::kCsv:
            scan::AppendCsvField(text, out);
            break;
        }
    }
    return stream.str();
}

struct EscapeCase {
    const char* name;
    Format format;
    std::u16string text;
    std::string escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class Escapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escapes, WriteTheTextAsTheFormatReadsIt) {
    EXPECT_EQ(Escaped(GetParam().format, GetParam().text), GetParam().escaped);
}

const EscapeCase kCases[] = {
    {"LinesKeepTextAndOneBackslash", Format::kPrintable, u"Drivers\\Active \"COM1:\"",
     "Drivers\\Active \"COM1:\""},
    {"LinesTellC0DelAndC1", Format::kPrintable,
     u"a\tb\x1b"
     u"c\x7f\x85\x1f",
     "a\\x09b\\x1Bc\\x7F\\x85\\x1F"},
    {"LinesTellBidiZeroWidthAndSeparators", Format::kPrintable,
     u"a\u202Ab\u202Ec\u2066d\u2069e\u200Bf\u200Dg\uFEFFh\u2028i\u2029j\u200Fk\u061C",
     "a\\u202Ab\\u202Ec\\u2066d\\u2069e\\u200Bf\\u200Dg\\uFEFFh\\u2028i\\u2029j\\u200Fk\\u061C"},
    {"LinesKeepNonAscii", Format::kPrintable, u"Gerät Σ \U0001F600",
     "Ger\xC3\xA4t \xCE\xA3 \xF0\x9F\x98\x80"},
    {"LinesTellABrokenPairAsReplacement", Format::kPrintable, u"a\xD800z", "a\xEF\xBF\xBDz"},
    {"JsonQuotesAndEscapes", Format::kJson, u"a\"b\\c\n\t", "\"a\\\"b\\\\c\\u000a\\u0009\""},
    {"JsonEscapesEveryC0", Format::kJson, u"\x01\x1f", "\"\\u0001\\u001f\""},
    {"JsonEscapesTheLastC0BesideText", Format::kJson,
     u"a\x1f"
     u"b",
     "\"a\\u001fb\""},
    {"JsonKeepsDelAndC1", Format::kJson, u"\x7f\x85", "\"\x7F\xC2\x85\""},
    {"JsonKeepsAPairAndEscapesALoneUnit", Format::kJson, u"\U0001F600\xDC00",
     "\"\xF0\x9F\x98\x80\\udc00\""},
    {"JsonOfNothing", Format::kJson, u"", "\"\""},
    {"CsvPlainFieldAsItIs", Format::kCsv, u"Serial Cable on COM1:", "Serial Cable on COM1:"},
    {"CsvQuotesAFieldWithAComma", Format::kCsv, u"a,b", "\"a,b\""},
    {"CsvDoublesQuotes", Format::kCsv, u"say \"hi\"", "\"say \"\"hi\"\"\""},
    {"CsvQuotesALineBreak", Format::kCsv, u"a\r\nb", "\"a\r\nb\""},
    {"CsvQuotesAFieldWhoseOnlyMarkIsAQuote", Format::kCsv, u"12\"", "\"12\"\"\""},
    {"CsvQuotesALoneLineFeed", Format::kCsv, u"a\nb", "\"a\nb\""},
    {"CsvQuotesALoneCarriageReturn", Format::kCsv, u"a\rb", "\"a\rb\""},
};

// Messages: UTF-8 in, the lines' escapes but for the line end, a byte of no character as \xNN.
TEST(PrintableUtf8, EscapesAsTheLinesDoAndKeepsLineEnds) {
    EXPECT_EQ(scan::PrintableUtf8("key \"\x1B]0;t\x07\xC2\x85\xE2\x80\xAE\" \xC3\xA4\t\x7F\n"),
              "key \"\\x1B]0;t\\x07\\x85\\u202E\" \xC3\xA4\\x09\\x7F\n");
    EXPECT_EQ(scan::PrintableUtf8("\xFF\xC3(\xE2\x80\xED\xA0\x80\xF0\x9F\x98\x80"),
              "\\xFF\\xC3(\\xE2\\x80\\xED\\xA0\\x80\xF0\x9F\x98\x80");
}

// A character cut between two writes is escaped whole; one left cut at the end byte by byte.
TEST(PrintableMessages, EscapeCharactersCutBetweenWrites) {
    std::ostringstream sink;
    {
        scan::PrintableMessages messages(sink);
        std::ostream err(&messages);
        err << "key \xE2\x80";
        err << "\xAE\x1B\n" << std::string(300, 'x') << "\xC2";
        err.flush();
        err << "\xE2\x80";
    }
    EXPECT_EQ(sink.str(), "key \\u202E\\x1B\n" + std::string(300, 'x') + "\\xC2\\xE2\\x80");
}

INSTANTIATE_TEST_SUITE_P(Formats, Escapes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EscapeCase>& info) {
                             return std::string(info.param.name);
                         });

// Longer than the block the escapes make room for at a time, a pair across its end.
TEST(EscapesOfLongText, AreWholeAcrossBlocks) {
    const std::u16string text =
        std::u16string(255, u'x') + u"\U0001F600" + std::u16string(1000, u'"');
    std::string expected = "\"" + std::string(255, 'x') + "\xF0\x9F\x98\x80";
    for (int i = 0; i < 1000; ++i) {
        expected += "\\\"";
    }
    EXPECT_EQ(Escaped(Format::kJson, text), expected + "\"");
}

// Each format's widest unit up to a block's end, and there a pair that takes the unit after
// the block, while the buffer has no more room than the block asks for: after 29 blocks of 256
// plain units the buffer of 8 KiB has room for one more block of 3-byte units.
struct FullBlockCase {
    const char* name;
    Format format;
    char16_t widest;
    std::string widestShown;
};

class FullBlock : public testing::TestWithParam<FullBlockCase> {};

TEST_P(FullBlock, HasRoomForAPairAtItsEnd) {
    const std::u16string plain(29 * 256, u'x');
    const std::u16string text =
        plain + std::u16string(255, GetParam().widest) + u"\U0001F600" + std::u16string(300, u'y');
    std::string expected = std::string(plain.size(), 'x');
    for (int i = 0; i < 255; ++i) {
        expected += GetParam().widestShown;
    }
    expected += "\xF0\x9F\x98\x80" + std::string(300, 'y');
    const std::string quote = GetParam().format == Format::kJson ? "\"" : "";
    EXPECT_EQ(Escaped(GetParam().format, text), quote + expected + quote);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FullBlock,
    testing::Values(FullBlockCase{"Lines", Format::kPrintable, u'\x01', "\\x01"},
                    FullBlockCase{"Json", Format::kJson, u'\x01', "\\u0001"},
                    FullBlockCase{"Csv", Format::kCsv, u'\x20AC', "\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<FullBlockCase>& info) { return std::string(info.param.name); });

} // namespace
