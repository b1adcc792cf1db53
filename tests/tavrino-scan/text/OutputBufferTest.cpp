// The buffer the formats write through: what is appended reaches the stream as it was given,
// numbers in decimal, up to the ten digits of the largest DWORD.
#include "text/OutputBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

struct DecimalCase {
    std::uint32_t number;
    const char* shown;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, IsWrittenWithAllItsDigitsBetweenWhatCameBeforeAndAfter) {
    std::ostringstream stream;
    {
        scan::OutputBuffer out(stream);
        out.Append("Index ");
        out.AppendDecimal(GetParam().number);
        out.Append('\n');
    }
    EXPECT_EQ(stream.str(), std::string("Index ") + GetParam().shown + "\n");
}

INSTANTIATE_TEST_SUITE_P(Numbers, Decimal,
                         testing::Values(DecimalCase{0, "0"}, DecimalCase{9, "9"},
                                         DecimalCase{999999999, "999999999"},
                                         DecimalCase{1000000000, "1000000000"},
                                         DecimalCase{4294967295u, "4294967295"}));

// Pieces past a block's size go out whole and in order.
TEST(OutputBufferOfMoreThanABlock, KeepsEveryByteInOrder) {
    std::ostringstream stream;
    std::string expected;
    {
        scan::OutputBuffer out(stream);
        for (int i = 0; i < 5000; ++i) {
            out.AppendDecimal(static_cast<std::uint32_t>(i) * 858993u);
            out.Append(',');
            expected += std::to_string(static_cast<std::uint32_t>(i) * 858993u) + ",";
        }
        out.Append(std::string(20000, 'x'));
        expected += std::string(20000, 'x');
    }
    EXPECT_EQ(stream.str(), expected);
}

} // namespace
