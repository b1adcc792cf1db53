/*
 * Runs a test body in a forked child and carries its failures back through a pipe. The child
 * collects them, writes them as text and leaves with _exit; the parent reads to the end of the
 * pipe, waits for the child and raises each failure again at its original file and line. A global
 * environment checks at the end that the test process itself never read the resolution.
 */
#include "FreshProcess.h"

#include "fake/CallLog.h"
#include "ui/ScreenResolution.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// Present when the sanitizers are linked in: the child ends with _exit, which skips the
// leak check at exit.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

// A failure's texts come from C strings, which cannot contain this character, so it cannot cut a
// report short.
const char kEndOfReport = '\0';

void WriteAll(int channel, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // A pipe may accept only part of the text, so writing resumes from the first unsent byte.
        const ssize_t now = write(channel, text.data() + written, text.size() - written);
        if (now <= 0) {
            return;
        }
        written += static_cast<std::size_t>(now);
    }
}

std::string ReadAll(int channel) {
    std::string text;
    char buffer[4096];
    ssize_t now;
    while ((now = read(channel, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(now));
    }
    return text;
}

// Each failure as "file\nline\nmessage", ended by kEndOfReport.
std::string Report(const testing::TestPartResult& failure) {
    return std::string(failure.file_name() ? failure.file_name() : "") + "\n" +
           std::to_string(failure.line_number()) + "\n" + failure.message() + kEndOfReport;
}

void RunBody(const std::function<void()>& body) {
    try {
        fake::Reset();
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the body threw: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "the body threw something that is no std::exception";
    }
}

[[noreturn]] void RunChild(const std::function<void()>& body, int channel) {
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        RunBody(body);
        fake::Reset();
        // The symbol is weak, so its address is null without the sanitizer and must be tested
        // before the call.
        if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) {
            ADD_FAILURE() << "the body leaked memory (see the leak report above)";
        }
    }
    for (int i = 0; i < failures.size(); ++i) {
        WriteAll(channel, Report(failures.GetTestPartResult(i)));
    }
    close(channel);
    // _exit does not flush stdio buffers, so output still held there would be lost.
    std::fflush(nullptr);
    _exit(0);
}

void ReportChildFailures(const std::string& reports) {
    std::size_t start = 0;
    for (std::size_t end; (end = reports.find(kEndOfReport, start)) != std::string::npos;
         start = end + 1) {
        const std::string report = reports.substr(start, end - start);
        const std::size_t lineStart = report.find('\n') + 1;
        const std::size_t messageStart = report.find('\n', lineStart) + 1;
        ADD_FAILURE_AT(report.substr(0, lineStart - 1).c_str(),
                       std::stoi(report.substr(lineStart, messageStart - lineStart - 1)))
            << "in the fresh process: " << report.substr(messageStart);
    }
}

// The test process itself must keep the resolution unread, or the fresh processes it forks
// would not be fresh: at its end, both values are still read from the screen.
class ResolutionStaysUnread : public testing::Environment {
public:
    void TearDown() override {
        fake::Reset();
        LogPixelsX();
        LogPixelsY();
        // One GetDC for each value shows that both were still unread; a value read earlier would
        // leave the count below 2.
        EXPECT_EQ(2, fake::CountCalls("GetDC"))
            << "a test read the screen's resolution in the test process; run it InFreshProcess";
        fake::Reset();
    }
};

[[maybe_unused]] testing::Environment* const kGuard =
    testing::AddGlobalTestEnvironment(new ResolutionStaysUnread);

} // namespace

void InFreshProcess(const std::function<void()>& body) {
    int channel[2];
    ASSERT_EQ(0, pipe(channel));
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        close(channel[0]);
        // RunChild never returns; otherwise the child would go on to run the remaining tests.
        RunChild(body, channel[1]);
    }
    // While the parent holds a write end open, ReadAll would never see the end of the pipe.
    close(channel[1]);
    // Reading comes before waitpid because a child blocked on a full pipe could not exit, and both
    // processes would wait forever.
    const std::string reports = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ReportChildFailures(reports);
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the fresh process was ended by signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the fresh process exited with " << WEXITSTATUS(status)
                      << " (see its output above)";
    }
}
