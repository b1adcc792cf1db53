// What the tool says of one file among several names the file after the program's name.
#include "text/FileNotes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace {

TEST(FileNotes, TheToolsOwnLinesNameTheFileAndOthersPassAsTheyAre) {
    std::ostringstream told;
    {
        scan::FileNotes buffer(told.rdbuf(), "exports/a.reg");
        std::ostream notes(&buffer);
        notes << "tavrino-scan: COM1: is listed 2 times\n"
              << "exports/a.reg:3: warning: cannot include \"x.reg\"\n"
              << "tavrino-scan: --boot: 2 built-in drivers"
              << " were not started\n"
              << "tavrino-scan: the last line, cut short";
    }
    EXPECT_EQ(told.str(), "tavrino-scan: exports/a.reg: COM1: is listed 2 times\n"
                          "exports/a.reg:3: warning: cannot include \"x.reg\"\n"
                          "tavrino-scan: exports/a.reg: --boot: 2 built-in drivers were not "
                          "started\n"
                          "tavrino-scan: exports/a.reg: the last line, cut short");
}

// --quiet gives no stream to say anything on.
TEST(FileNotes, WithoutATargetNothingIsTold) {
    scan::FileNotes buffer(nullptr, "a.reg");
    std::ostream notes(&buffer);
    notes << "tavrino-scan: a note\n";
    EXPECT_TRUE(notes.good());
}

} // namespace
