// How the reader reads a file: the header on the first bytes, then a buffer at a time, so a
// file that is no export is refused at once and a large one takes no memory of its own.
#include "support/RegistryReading.h"

#include "host/RegFile.h"
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

const std::size_t kMiB = 1024 * 1024;

// A figure of /proc/self/status or /proc/self/io ("VmHWM:", "rchar:"); status in KiB.
std::size_t ProcFigure(const char* file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, name.size(), name) == 0) {
            return std::stoull(line.substr(name.size()));
        }
    }
    ADD_FAILURE() << "no " << name << " in " << file;
    return 0;
}

// Where the system allows it, the peak becomes what the process holds now.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5" << std::flush;
    return static_cast<bool>(clear);
}

std::size_t BytesReadSoFar() {
    return ProcFigure("/proc/self/io", "rchar:");
}

class RegFileReading : public StandInTest {
protected:
    std::string FileOf(const std::string& name, const std::string& bytes) {
        return folder_.Write(name, bytes);
    }
    TempFolder folder_;
};

TEST_F(RegFileReading, FileThatIsNoExportIsRefusedOnItsFirstBytes) {
    // 64 MiB of zeros, as a sparse file: nothing on the disk, all of it there to read.
    const std::string path = FileOf("zeros.reg", "");
    std::filesystem::resize_file(path, 64 * kMiB);
    const std::size_t before = BytesReadSoFar();
    std::optional<host::RegFileError> error = host::LoadRegFile(path);
    const std::size_t read = BytesReadSoFar() - before;
    ASSERT_TRUE(error);
    EXPECT_EQ(path + ": not a registry file: a zero byte in line 1 (binary data, or UTF-16 "
                     "without its byte order mark)",
              error->ToString());
    EXPECT_LT(read, kMiB);
}

TEST_F(RegFileReading, LargeFileOfCarriageReturnsAloneIsToldSoOnItsHeader) {
    std::string body;
    while (body.size() < 8 * kMiB) {
        body += "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\"Name\"=\"COM1:\"\r\r";
    }
    const std::string path = FileOf("mac.reg", "REGEDIT4\r\r" + body);
    std::optional<host::RegFileError> error = host::LoadRegFile(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(path + ":1: a carriage return (CR) without a line feed: lines must end with CRLF "
                     "or LF",
              error->ToString());
}

TEST_F(RegFileReading, LargeFileLoadsInMemoryOfTheRegistryItBuilds) {
    if (!ResetPeakMemory()) {
        GTEST_SKIP() << "the system does not let a process reset its peak memory";
    }
    std::string text = "REGEDIT4\r\n\r\n";
    const std::string comment = "; " + std::string(60, '-') + "\r\n";
    text.reserve(16 * kMiB + 128);
    while (text.size() < 16 * kMiB) {
        text += comment;
    }
    text += "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n\"Name\"=\"COM1:\"\r\n";
    const std::string path = FileOf("comments.reg", text);
    std::string().swap(text);
    ResetPeakMemory();
    const std::size_t before = ProcFigure("/proc/self/status", "VmRSS:");
    std::optional<host::RegFileError> error = host::LoadRegFile(path);
    const std::size_t peak = ProcFigure("/proc/self/status", "VmHWM:");
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"COM1:", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01", u"Name"));
    EXPECT_LT((peak - before) * 1024, 4 * kMiB) << "KiB before " << before << ", peak " << peak;
}

} // namespace
