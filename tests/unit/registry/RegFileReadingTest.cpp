// How the reader reads a file: the header on the first bytes, then a buffer at a time, so a
// file that is no export is refused at once and a large one takes no memory of its own.
#include "Utf16Text.h"
#include "support/RegistryReading.h"

#include "engine/RegFile.h"
#include "engine/Utf.h"
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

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
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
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
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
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
    std::optional<engine::RegFileError> error = engine::LoadRegFile(path);
    const std::size_t peak = ProcFigure("/proc/self/status", "VmHWM:");
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"COM1:", ReadString(HKEY_LOCAL_MACHINE, u"Drivers\\Active\\01", u"Name"));
    EXPECT_LT((peak - before) * 1024, 4 * kMiB) << "KiB before " << before << ", peak " << peak;
}

// Lines of every length up to 250 units, so that the ends of the reader's buffers fall in
// every part of a line: "V0" to "V1999", each of as many e acutes as its number modulo 251.
const int kValueLines = 2000;

std::u16string ValueOfEveryLength(int i) {
    return std::u16string(static_cast<std::size_t>(i % 251), u'\u00E9');
}

std::u16string LinesOfEveryLength() {
    std::u16string text = u"[HKEY_LOCAL_MACHINE\\K]\r\n";
    for (int i = 0; i < kValueLines; ++i) {
        const std::string name = "V" + std::to_string(i);
        text += u"\"" + std::u16string(name.begin(), name.end()) + u"\"=\"" +
                ValueOfEveryLength(i) + u"\"\r\n";
    }
    return text;
}

struct EncodedCase {
    const char* what;
    std::string (*encode)(const std::u16string& lines);
};

void PrintTo(const EncodedCase& c, std::ostream* out) {
    *out << c.what;
}

// Each unit a byte: the text is Latin-1, which Windows-1252 is above 0x9F.
std::string Regedit4(const std::u16string& lines) {
    std::string bytes = "REGEDIT4\r\n";
    for (char16_t unit : lines) {
        bytes += static_cast<char>(unit);
    }
    return bytes;
}

std::string Version5Utf8(const std::u16string& lines) {
    return "Windows Registry Editor Version 5.00\r\n" + engine::ToUtf8(lines);
}

std::string Version5Utf16(const std::u16string& lines) {
    return Utf16Le(u"Windows Registry Editor Version 5.00\r\n" + lines);
}

class RegFileAcrossBuffers : public RegFileReading,
                             public testing::WithParamInterface<EncodedCase> {};

TEST_P(RegFileAcrossBuffers, EveryLineReadsWhole) {
    std::optional<engine::RegFileError> error =
        engine::LoadRegText(GetParam().encode(LinesOfEveryLength()), "test.reg");
    ASSERT_FALSE(error) << error->ToString();
    HKEY key = OpenOrNull(HKEY_LOCAL_MACHINE, u"K");
    ASSERT_NE(nullptr, key);
    for (int i = 0; i < kValueLines; ++i) {
        const std::string name = "V" + std::to_string(i);
        EXPECT_EQ(ValueOfEveryLength(i),
                  ReadString(key, std::u16string(name.begin(), name.end()).c_str()))
            << name;
    }
    RegCloseKey(key);
}

TEST_P(RegFileAcrossBuffers, FaultAfterThemNamesItsLine) {
    const std::u16string lines = LinesOfEveryLength() + u"\"Last\"=\"a\rb\"\r\n";
    std::optional<engine::RegFileError> error =
        engine::LoadRegText(GetParam().encode(lines), "test.reg");
    ASSERT_TRUE(error);
    EXPECT_EQ("test.reg:" + std::to_string(kValueLines + 3) +
                  ": a carriage return (CR) without a line feed: lines must end with CRLF or LF",
              error->ToString());
}

INSTANTIATE_TEST_SUITE_P(Encodings, RegFileAcrossBuffers,
                         testing::Values(EncodedCase{"Regedit4", Regedit4},
                                         EncodedCase{"Utf8", Version5Utf8},
                                         EncodedCase{"Utf16Le", Version5Utf16}),
                         [](const testing::TestParamInfo<EncodedCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
