// The order of the main window's table, as tavrino-scan --table gives it.
#include "selection/TableOrder.h"
#include "engine/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// As the list control under Wine orders them: hyphens and apostrophes count last.
TEST(TableOrderTest, PunctuationBeforeDigitsBeforeLettersAndCaseIgnored) {
    const std::vector<std::pair<std::u16string, std::u16string>> ascending = {
        {u"COM1:", u"COM10:"},    {u"COM10:", u"COM2:"}, {u"com1:", u"COM2:"},
        {u"COM", u"COM1:"},       {u"COM9:", u"COMA:"},  {u"COM_:", u"COM0:"},
        {u"COM:", u"COM\u00c4:"}, {u"COM1", u"COM-1:"},  {u"COM1:", u"COM-1:"},
        {u"COM-1:", u"COM10:"},   {u"COM'2", u"COM3"},   {u"COM2", u"COM'3"},
        {u"COM1:", u"COM'1:"}};
    for (const auto& [lower, higher] : ascending) {
        EXPECT_TRUE(scan::ComesBeforeInTable(lower.c_str(), higher.c_str()))
            << engine::ToUtf8(lower) << " < " << engine::ToUtf8(higher);
        EXPECT_FALSE(scan::ComesBeforeInTable(higher.c_str(), lower.c_str()))
            << engine::ToUtf8(higher) << " < " << engine::ToUtf8(lower);
    }
    EXPECT_FALSE(scan::ComesBeforeInTable(u"COM1:", u"com1:"));
    EXPECT_FALSE(scan::ComesBeforeInTable(u"com1:", u"COM1:"));
}

} // namespace
