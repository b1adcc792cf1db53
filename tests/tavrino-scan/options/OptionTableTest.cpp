// One table of options serves the parser, --help and the manual: every spelling the parser
// takes is in the help, within 80 columns, and in the manual's source.
#include "options/OptionTable.h"
#include "options/HelpText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Spellings() {
    std::vector<std::string> spellings;
    for (const scan::Option& option : scan::kOptions) {
        spellings.push_back(option.name);
        if (option.shortName) {
            spellings.push_back(option.shortName);
        }
    }
    return spellings;
}

// As roff writes it: a minus is \-.
std::string Roff(const std::string& spelling) {
    std::string escaped;
    for (char c : spelling) {
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return escaped;
}

TEST(OptionTable, HelpShowsEverySpellingWithinEightyColumns) {
    const std::string help = scan::HelpText();
    for (const std::string& spelling : Spellings()) {
        EXPECT_NE(help.find(" " + spelling), std::string::npos) << spelling;
    }
    std::istringstream lines(help);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_LE(count, 40u);
}

TEST(OptionTable, TheManualHasEveryOption) {
    std::ifstream file(TAVRINO_SOURCE_DIR "/tavrino-scan/tavrino-scan.1.in");
    ASSERT_TRUE(file) << "no manual";
    std::ostringstream page;
    page << file.rdbuf();
    for (const std::string& spelling : Spellings()) {
        EXPECT_NE(page.str().find(Roff(spelling)), std::string::npos) << spelling;
    }
}

} // namespace
