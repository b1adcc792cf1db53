// Standard input that cannot be copied whole is told as the file "-" that cannot be read, with
// why, and no line of it: nothing of it was read as lines yet. Its temporary folder goes.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanRun.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// For the scope: standard input read from the descriptor, TMPDIR the folder, and at most
// sizeLimit bytes in a file written.
class RunSurroundings {
public:
    RunSurroundings(int input, const std::string& temporary, rlim_t sizeLimit)
        : input_(::dup(STDIN_FILENO)) {
        const char* given = std::getenv("TMPDIR");
        hadTemporary_ = given != nullptr;
        temporary_ = given ? given : "";
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::dup2(input, STDIN_FILENO);
        ::close(input);
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        struct rlimit limit = limit_;
        limit.rlim_cur = sizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // As the tool runs: a write past the limit fails, and the run says so.
        xfsz_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~RunSurroundings() {
        std::signal(SIGXFSZ, xfsz_);
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        ::dup2(input_, STDIN_FILENO);
        ::close(input_);
        hadTemporary_ ? ::setenv("TMPDIR", temporary_.c_str(), 1) : ::unsetenv("TMPDIR");
    }
    RunSurroundings(const RunSurroundings&) = delete;
    RunSurroundings& operator=(const RunSurroundings&) = delete;

private:
    int input_;
    bool hadTemporary_;
    std::string temporary_;
    struct rlimit limit_;
    void (*xfsz_)(int);
};

struct CopyFailureCase {
    const char* name;
    const char* input;     // in the folder: a file, or a folder
    const char* temporary; // in the folder
    rlim_t sizeLimit;
    const char* why;
};

void PrintTo(const CopyFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class StandardInputNotCopied : public StandInTest,
                               public testing::WithParamInterface<CopyFailureCase> {
protected:
    TempFolder folder_;
};

TEST_P(StandardInputNotCopied, IsToldAsTheFileDashThatCannotBeRead) {
    const std::string device = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                               "\"Name\"=\"COM1:\"\r\n";
    folder_.Write("device.reg", device + "\"Big\"=\"" + std::string(256 * 1024, 'x') + "\"\r\n");
    std::filesystem::create_directory(folder_.Path("a-folder"));
    std::filesystem::create_directory(folder_.Path("temporary"));
    const int input = ::open(folder_.Path(GetParam().input).c_str(), O_RDONLY);
    ASSERT_GE(input, 0);
    ScanRun run;
    {
        const RunSurroundings surroundings(input, folder_.Path(GetParam().temporary),
                                           GetParam().sizeLimit);
        run = Scan({"-"});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("-: cannot read the file: ") + GetParam().why + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path("temporary")));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StandardInputNotCopied,
    testing::Values(
        CopyFailureCase{"AReadThatFails", "a-folder", "temporary", RLIM_INFINITY, "Is a directory"},
        CopyFailureCase{"AWriteThatFails", "device.reg", "temporary", 100 * 1024, "File too large"},
        CopyFailureCase{"NoTemporaryFolder", "device.reg", "temporary/none", RLIM_INFINITY,
                        "no temporary folder for a copy: No such file or directory"}),
    [](const testing::TestParamInfo<CopyFailureCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
