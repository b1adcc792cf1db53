// tavrino-scan --export never loses data: it is not written onto a file the load reads, and
// when it cannot be written whole the file it names stays as it was.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "CommitFaults.h"
#include "FileBytes.h"
#include "ScanRun.h"
#include "engine/RegFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kDevice = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                            "\"Name\"=\"COM1:\"\r\n";

class ExportSafety : public StandInTest {
protected:
    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder_;
};

struct RefusalCase {
    const char* what;
    const char* exported; // in the folder
    const char* given;    // the file given, which includes part.reg
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

class ExportOntoAFileRead : public ExportSafety, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ExportOntoAFileRead, IsRefusedBeforeAnythingIsWritten) {
    const std::string top = "[HKEY_LOCAL_MACHINE\\K]\r\n#include \"part.reg\"\r\n";
    const std::string part = "\"V\"=\"x\"\r\n";
    folder_.Write("top.reg", top);
    folder_.Write("part.reg", part);
    ASSERT_EQ(0, ::symlink("top.reg", folder_.Path("link.reg").c_str()));
    ASSERT_EQ(0, ::link(folder_.Path("top.reg").c_str(), folder_.Path("hard.reg").c_str()));
    const std::string exported = folder_.Path(GetParam().exported);
    const ScanRun run = Scan({"--export=" + exported, folder_.Path(GetParam().given)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write " + exported +
                           ": it is a file the load reads\n");
    EXPECT_EQ(ReadBytes(folder_.Path("top.reg")), top);
    EXPECT_EQ(ReadBytes(folder_.Path("part.reg")), part);
    EXPECT_EQ(FilesInFolder(),
              (std::set<std::string>{"top.reg", "part.reg", "link.reg", "hard.reg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExportOntoAFileRead,
    testing::Values(RefusalCase{"TheFileGiven", "top.reg", "top.reg"},
                    RefusalCase{"AFileItIncludes", "part.reg", "top.reg"},
                    RefusalCase{"ALinkToTheFileGiven", "link.reg", "top.reg"},
                    RefusalCase{"TheFileGivenThroughALink", "top.reg", "link.reg"},
                    RefusalCase{"AnotherNameOfTheFileGiven", "hard.reg", "top.reg"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.what); });

// A standard stream of the test's process is the file for the scope, as a shell's < or >
// makes it.
class StandardStreamOnFile {
public:
    StandardStreamOnFile(int stream, const std::string& path)
        : stream_(stream), old_(::dup(stream)) {
        const int file = ::open(path.c_str(), stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        ::dup2(file, stream);
        ::close(file);
    }
    ~StandardStreamOnFile() {
        ::dup2(old_, stream_);
        ::close(old_);
    }

private:
    int stream_;
    int old_;
};

struct StreamCase {
    const char* what;
    int stream;
    const char* given; // the file loaded; FILE is the file standard input is on
    const char* exported;
    const char* why;
};

void PrintTo(const StreamCase& c, std::ostream* out) {
    *out << c.what;
}

class ExportOntoAStandardStream : public ExportSafety,
                                  public testing::WithParamInterface<StreamCase> {};

std::string Filled(const std::string& text, const std::string& file) {
    const std::size_t at = text.find("FILE");
    return at == std::string::npos ? text : text.substr(0, at) + file + text.substr(at + 4);
}

// The file behind standard input, when the run reads it, and the file behind standard output,
// which takes the ports, are never written over: the run ends before anything is written.
TEST_P(ExportOntoAStandardStream, IsRefusedBeforeAnythingIsWritten) {
    const std::string file = folder_.Write("platform.reg", kDevice + "; a comment\r\n");
    const std::string device = folder_.Write("device.reg", kDevice);
    const std::string kept = ReadBytes(file);
    const std::string given = Filled(GetParam().given, file);
    const std::string exported = Filled(GetParam().exported, file);
    ScanRun run;
    {
        const StandardStreamOnFile stream(GetParam().stream, file);
        run = Scan({"--export=" + exported, given == "DEVICE" ? device : given});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tavrino-scan: --export: cannot write " + exported + ": " + GetParam().why + "\n");
    EXPECT_EQ(ReadBytes(file), kept);
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"platform.reg", "device.reg"}));
}

const char kRead[] = "it is a file the load reads";
const char kOutput[] =
    "it is standard output, which takes the ports (--export=- writes the export there)";

INSTANTIATE_TEST_SUITE_P(
    Streams, ExportOntoAStandardStream,
    testing::Values(StreamCase{"StandardInputsFile", STDIN_FILENO, "-", "FILE", kRead},
                    StreamCase{"DevStdin", STDIN_FILENO, "/dev/stdin", "FILE", kRead},
                    StreamCase{"ProcSelfFd0", STDIN_FILENO, "/proc/self/fd/0", "FILE", kRead},
                    StreamCase{"StandardInputByItsName", STDIN_FILENO, "-", "/dev/stdin", kRead},
                    StreamCase{"StandardOutputsFile", STDOUT_FILENO, "DEVICE", "FILE", kOutput},
                    StreamCase{"DevStdout", STDOUT_FILENO, "DEVICE", "/dev/stdout", kOutput}),
    [](const testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.what); });

// Nothing is lost where both go to a device that takes anything.
TEST_F(ExportSafety, DevNullMayTakeTheExportAndThePorts) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    ScanRun run;
    {
        const StandardStreamOnFile stream(STDOUT_FILENO, "/dev/null");
        run = Scan({"--export=/dev/null", given});
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "COM1:\t\n");
}

// The soft limit on file sizes for the scope, as `ulimit -f` sets it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        struct rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    struct rlimit old_;
};

TEST_F(ExportSafety, PastTheFileSizeLimitTheFileNamedStaysAsItWas) {
    const std::string given =
        folder_.Write("big.reg", kDevice + "\"Big\"=\"" + std::string(256 * 1024, 'x') + "\"\r\n");
    const std::string exported = folder_.Write("export.reg", "the file before");
    ScanRun run;
    {
        const FileSizeLimit limit(100 * 1024);
        run = Scan({"--export=" + exported, given});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write " + exported + ": File too large\n");
    EXPECT_EQ(ReadBytes(exported), "the file before");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"big.reg", "export.reg"}));
}

// A backslash that stands for itself in a name the reader took is doubled in the export: a
// name of them that fills a line cannot be written in one, and the run says so.
TEST_F(ExportSafety, ANameTooLongForAnExportLineFailsTheRun) {
    std::string name;
    while (name.size() + 2 < engine::kMostLineUnits - std::strlen("\"\"=\"x\"")) {
        name += "\\a";
    }
    const std::string given = folder_.Write("long.reg", kDevice + "\"" + name + "\"=\"x\"\r\n");
    const std::string exported = folder_.Path("export.reg");
    const ScanRun run = Scan({"--export=" + exported, given});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write " + exported +
                           ": a name is too long for a line of 4194304 UTF-16 units\n");
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"long.reg"});
}

// A device is written as it is: it has no folder to hold a file beside it.
TEST_F(ExportSafety, AFullDeviceFailsTheRun) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const ScanRun run = Scan({"--export=/dev/full", folder_.Write("dev.reg", kDevice)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write /dev/full: No space left on device\n");
}

// The file written over keeps its mode, and a link to it stays a link.
TEST_F(ExportSafety, TheExportTakesThePlaceOfTheFileALinkLeadsTo) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string old = folder_.Write("old.reg", "the file before");
    ASSERT_EQ(0, ::chmod(old.c_str(), 0640));
    ASSERT_EQ(0, ::symlink("old.reg", folder_.Path("link.reg").c_str()));
    const ScanRun run = Scan({"--export=" + folder_.Path("link.reg"), given});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.Path("link.reg")));
    EXPECT_EQ(ReadBytes(old).substr(0, 2), "\xFF\xFE");
    struct stat status;
    ASSERT_EQ(0, ::stat(old.c_str(), &status));
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Scan({old}).out, "COM1:\t\n");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", "old.reg", "link.reg"}));
}

// A link to a file not there yet makes that file, through links of links, and stays a link.
TEST_F(ExportSafety, ALinkToNoFileYetMakesTheFileItNames) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    std::filesystem::create_directory(folder_.Path("sub"));
    ASSERT_EQ(0, ::symlink("sub/new.reg", folder_.Path("dangling.reg").c_str()));
    ASSERT_EQ(0, ::symlink("dangling.reg", folder_.Path("chain.reg").c_str()));
    const ScanRun run = Scan({"--export=" + folder_.Path("chain.reg"), given});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.Path("chain.reg")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.Path("dangling.reg")));
    EXPECT_EQ(Scan({folder_.Path("sub/new.reg")}).out, "COM1:\t\n");
    EXPECT_EQ(std::filesystem::directory_iterator(folder_.Path("sub"))->path().filename(),
              "new.reg");
    EXPECT_EQ(FilesInFolder(),
              (std::set<std::string>{"dev.reg", "sub", "dangling.reg", "chain.reg"}));
}

TEST_F(ExportSafety, ALinkLoopIsAnError) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    ASSERT_EQ(0, ::symlink("two.reg", folder_.Path("one.reg").c_str()));
    ASSERT_EQ(0, ::symlink("one.reg", folder_.Path("two.reg").c_str()));
    const std::string exported = folder_.Path("one.reg");
    const ScanRun run = Scan({"--export=" + exported, given});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write " + exported +
                           ": Too many levels of symbolic links\n");
    EXPECT_TRUE(std::filesystem::is_symlink(exported));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", "one.reg", "two.reg"}));
}

// A new file in the place of a file of several names would leave the others with the old data.
TEST_F(ExportSafety, AFileOfSeveralHardLinksIsRefused) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string old = folder_.Write("old.reg", "the file before");
    ASSERT_EQ(0, ::link(old.c_str(), folder_.Path("other.reg").c_str()));
    const ScanRun run = Scan({"--export=" + old, given});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrino-scan: --export: cannot write " + old +
                           ": it has other hard links, which would keep the old data\n");
    EXPECT_EQ(ReadBytes(old), "the file before");
    EXPECT_EQ(std::filesystem::hard_link_count(old), 2u);
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", "old.reg", "other.reg"}));
}

// Root replaces another user's file: the new one is still theirs.
TEST_F(ExportSafety, TheFileWrittenOverKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string old = folder_.Write("old.reg", "the file before");
    const uid_t nobody = 65534;
    ASSERT_EQ(0, ::chown(old.c_str(), nobody, nobody));
    const ScanRun run = Scan({"--export=" + old, given});
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status;
    ASSERT_EQ(0, ::stat(old.c_str(), &status));
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(Scan({old}).out, "COM1:\t\n");
}

// The file beside the target has a name of its own length: a name the folder takes, up to
// the 255 bytes of a name, is one the export writes.
TEST_F(ExportSafety, TheLongestNameTheFolderTakesIsWritten) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string name = std::string(255 - 4, 'n') + ".reg";
    const ScanRun run = Scan({"--export=" + folder_.Path(name), given});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Scan({folder_.Path(name)}).out, "COM1:\t\n");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", name}));
}

// What goes wrong once every write was taken: the stream's flush past the size limit (an export
// small enough to wait in its buffer), the sync, the close, the rename. Each is told, and the
// file named stays as it was.
struct CommitFailureCase {
    const char* name;
    bool faulty; // else the size limit fails the flush
    commit_faults::Call call;
    int error;
    const char* why;
};

void PrintTo(const CommitFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ExportCommitFailure : public ExportSafety,
                            public testing::WithParamInterface<CommitFailureCase> {};

TEST_P(ExportCommitFailure, IsToldAndLeavesTheFileNamedAsItWas) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string exported = folder_.Write("export.reg", "the file before");
    ScanRun run;
    {
        const FileSizeLimit limit(GetParam().faulty ? RLIM_INFINITY : 64);
        std::optional<commit_faults::Fault> fault;
        if (GetParam().faulty) {
            fault.emplace(GetParam().call, GetParam().error);
        }
        run = Scan({"--export=" + exported, given});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tavrino-scan: --export: cannot write " + exported + ": " + GetParam().why + "\n");
    EXPECT_EQ(ReadBytes(exported), "the file before");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", "export.reg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ExportCommitFailure,
    testing::Values(CommitFailureCase{"AFlushPastTheSizeLimit", false, commit_faults::Call::kFsync,
                                      0, "File too large"},
                    CommitFailureCase{"ASync", true, commit_faults::Call::kFsync, EIO,
                                      "Input/output error"},
                    CommitFailureCase{"AClose", true, commit_faults::Call::kCloseOfAFileWritten,
                                      ENOSPC, "No space left on device"},
                    CommitFailureCase{"ARename", true, commit_faults::Call::kRename, EACCES,
                                      "Permission denied"}),
    [](const testing::TestParamInfo<CommitFailureCase>& info) {
        return std::string(info.param.name);
    });

// A new file gets what the umask leaves of 0666, as any file a tool makes.
class NewExportMode : public ExportSafety, public testing::WithParamInterface<mode_t> {};

TEST_P(NewExportMode, IsWhatTheUmaskLeaves) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string exported = folder_.Path("new.reg");
    const mode_t old = ::umask(GetParam());
    const ScanRun run = Scan({"--export=" + exported, given});
    ::umask(old);
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status;
    ASSERT_EQ(0, ::stat(exported.c_str(), &status));
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~GetParam());
}

INSTANTIATE_TEST_SUITE_P(Umasks, NewExportMode, testing::Values(022, 002, 077, 0));

// A signal that ends the run while the export is put in place takes its temporary file, and the
// copy of standard input's folder, with it; the file named stays as it was.
struct SignalCase {
    const char* name;
    int signal;
    bool standardInput; // the registry read from "-"
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class SignalDuringTheCommit : public ExportSafety,
                              public testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringTheCommit, LeavesNoTemporaryFile) {
    const std::string given = folder_.Write("dev.reg", kDevice);
    const std::string exported = folder_.Write("export.reg", "the file before");
    const std::string temporary = folder_.Path("temporary");
    std::filesystem::create_directory(temporary);
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", temporary.c_str(), 1);
            const int input = ::open(given.c_str(), O_RDONLY);
            if (input < 0 || ::dup2(input, STDIN_FILENO) < 0) {
                std::_Exit(1);
            }
            const commit_faults::Fault fault(commit_faults::Call::kFsync, EIO, GetParam().signal);
            Scan({"--export=" + exported, GetParam().standardInput ? "-" : given});
            std::_Exit(2);
        },
        testing::KilledBySignal(GetParam().signal), "");
    EXPECT_EQ(ReadBytes(exported), "the file before");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"dev.reg", "export.reg", "temporary"}));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalDuringTheCommit,
    testing::Values(SignalCase{"Sigterm", SIGTERM, false}, SignalCase{"Sigint", SIGINT, false},
                    SignalCase{"Sighup", SIGHUP, false}, SignalCase{"Sigpipe", SIGPIPE, false},
                    SignalCase{"SigtermReadingStandardInput", SIGTERM, true},
                    SignalCase{"SigpipeReadingStandardInput", SIGPIPE, true}),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
