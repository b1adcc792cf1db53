// Where the output goes: a run whose output did not all reach its stream fails and says so,
// whatever it printed; --export=- puts the export there instead of the ports.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanCommand.h"
#include "ScanRun.h"

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Runs the command with output streams that fill up, and with its export sent to standard output
// or to a file. FillingBuffer stands in for a stream with little room and counts what it took, so
// a test can tell that the run wrote until the room was gone. The export tests scan what was
// exported and compare the ports with those of the sample itself.
const std::string kSample = std::string(TAVRINO_SOURCE_DIR) + "/tests/fixtures/sample-device.reg";

// Takes this many bytes, then fails every write, as a full disk does.
class FillingBuffer : public std::streambuf {
public:
    explicit FillingBuffer(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

protected:
    // A count smaller than asked makes the ostream set its badbit, which is how the run can learn
    // of the failure. With room 10, a first write of 16 bytes takes 10, and the next takes 0.
    // taken never passes room_, so the unsigned subtraction cannot wrap.
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const std::size_t took = std::min(room_ - taken, static_cast<std::size_t>(count));
        taken += took;
        return static_cast<std::streamsize>(took);
    }
    // The buffer has no put area, so each single character written comes here. xsputn does not
    // look at the bytes, which is why a null pointer will do.
    int_type overflow(int_type byte) override {
        return xsputn(nullptr, 1) == 1 ? byte : traits_type::eof();
    }

private:
    std::size_t room_;
};

class ScanOutput : public StandInTest {
protected:
    TempFolder folder_;
};

TEST_F(ScanOutput, OutputThatDoesNotFitFailsTheRunInEveryFormat) {
    const std::vector<std::vector<std::string>> runs = {{kSample},
                                                        {"-v", kSample},
                                                        {"--format=json", kSample},
                                                        {"--format=jsonl", kSample},
                                                        {"--format=csv", "--table", kSample},
                                                        {"--help"},
                                                        {"--version"},
                                                        {"--export=-", kSample}};
    for (const std::vector<std::string>& arguments : runs) {
        // No room at all, and room for a part: the run must fail also when its first bytes went
        // through.
        for (std::size_t room : {0, 10}) {
            FillingBuffer filling(room);
            std::ostream out(&filling);
            std::ostringstream err;
            // Called directly, and not through Scan, so that the output stream can be the filling
            // one.
            EXPECT_EQ(scan::RunScanCommand(arguments, out, err, kAtTerminal), 1)
                << testing::PrintToString(arguments);
            EXPECT_EQ(err.str(), "tavrino-scan: cannot write standard output\n");
            EXPECT_EQ(filling.taken, room);
        }
    }
}

TEST_F(ScanOutput, ExportToStandardOutputPrintsNoPortsAndReadsBackToThem) {
    const ScanRun exported = Scan({"--export=-", "--format=json", kSample});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    // The byte order mark and "Windows" in UTF-16LE: 2 + 7 * 2 = 16 bytes. The length is given
    // because the text holds zero bytes, and a string made from the literal alone would end at the
    // first.
    const std::string bom("\xFF\xFEW\0i\0n\0d\0o\0w\0s\0", 16);
    ASSERT_EQ(exported.out.compare(0, bom.size(), bom), 0);
    const std::string file = folder_.Write("exported.reg", exported.out);
    EXPECT_EQ(Scan({file}).out, Scan({kSample}).out);
    EXPECT_EQ(Scan({"--export", "-", kSample}).out, exported.out);
}

// Any other name is a file, "./-" too.
TEST_F(ScanOutput, ExportToAFileNamedDashNeedsItsFolder) {
    // The full path holds more than the dash, so it is not taken for standard output. The ports
    // are then printed as usual beside the export.
    const std::string file = folder_.Path("-");
    const ScanRun run = Scan({"--export=" + file, kSample});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Scan({kSample}).out);
    EXPECT_EQ(Scan({file}).out, run.out);
}

} // namespace
