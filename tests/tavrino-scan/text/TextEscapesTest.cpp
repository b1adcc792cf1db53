// Each format's escapes, unit by unit: what lines, JSON and CSV make of the texts a registry
// can hold, broken surrogate pairs and long texts among them.
#include "text/TextEscapes.h"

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
    {"JsonKeepsAPairAndEscapesALoneUnit", Format::kJson, u"\U0001F600\xDC00",
     "\"\xF0\x9F\x98\x80\\udc00\""},
    {"JsonOfNothing", Format::kJson, u"", "\"\""},
    {"CsvPlainFieldAsItIs", Format::kCsv, u"Serial Cable on COM1:", "Serial Cable on COM1:"},
    {"CsvQuotesAFieldWithAComma", Format::kCsv, u"a,b", "\"a,b\""},
    {"CsvDoublesQuotes", Format::kCsv, u"say \"hi\"", "\"say \"\"hi\"\"\""},
    {"CsvQuotesALineBreak", Format::kCsv, u"a\r\nb", "\"a\r\nb\""},
};

// Messages: UTF-8 in, the lines' escapes but for the line end, a byte of no character as \xNN.
TEST(PrintableUtf8, EscapesAsTheLinesDoAndKeepsLineEnds) {
    EXPECT_EQ(scan::PrintableUtf8("key \"\x1B]0;t\x07\xC2\x85\xE2\x80\xAE\" \xC3\xA4\t\x7F\n"),
              "key \"\\x1B]0;t\\x07\\x85\\u202E\" \xC3\xA4\\x09\\x7F\n");
    EXPECT_EQ(scan::PrintableUtf8("\xFF\xC3(\xE2\x80\xED\xA0\x80\xF0\x9F\x98\x80"),
              "\\xFF\\xC3(\\xE2\\x80\\xED\\xA0\\x80\xF0\x9F\x98\x80");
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

} // namespace
