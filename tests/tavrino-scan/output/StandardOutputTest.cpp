// Standard output onto a full disk: however little was written, and however the stream wrote
// it, the end of the run says that it failed and why.
#include "output/StandardOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

enum class Write { kPut, kOneByte, kMany };

struct FullDiskCase {
    const char* name;
    bool buffered; // as stdout is into a file, or unbuffered, so that the write itself fails
    Write write;
};

class OutputOntoAFullDisk : public testing::TestWithParam<FullDiskCase> {};

// In a process of its own, whose standard output is /dev/full: what the run's end says.
[[noreturn]] void WriteAndTell(const FullDiskCase& c) {
    if (!std::freopen("/dev/full", "w", stdout)) {
        std::_Exit(3);
    }
    if (!c.buffered) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    scan::StandardOutputBuffer buffer;
    std::ostream out(&buffer);
    switch (c.write) {
    case Write::kPut:
        out.put('x');
        break;
    case Write::kOneByte:
        out << 'x';
        break;
    case Write::kMany:
        out << std::string(100000, 'x');
        break;
    }
    std::ostringstream err;
    const bool written = scan::OutputWritten(out, err);
    std::cerr << err.str();
    std::_Exit(written ? 0 : 1);
}

TEST_P(OutputOntoAFullDisk, FailsWithTheReason) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    EXPECT_EXIT(WriteAndTell(GetParam()), testing::ExitedWithCode(1),
                "^tavrino-scan: cannot write standard output: No space left on device\n$");
}

INSTANTIATE_TEST_SUITE_P(Writes, OutputOntoAFullDisk,
                         testing::Values(FullDiskCase{"OneBytePutBuffered", true, Write::kPut},
                                         FullDiskCase{"OneBytePut", false, Write::kPut},
                                         FullDiskCase{"OneByteBuffered", true, Write::kOneByte},
                                         FullDiskCase{"OneByte", false, Write::kOneByte},
                                         FullDiskCase{"ManyBuffered", true, Write::kMany},
                                         FullDiskCase{"Many", false, Write::kMany}),
                         [](const testing::TestParamInfo<FullDiskCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
