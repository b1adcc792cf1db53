// Files the tool makes for a while go once it is done with them, or when a signal ends it
// first: the copy of standard input and its folder, and an export before it is whole.
#include "support/TempFolder.h"

#include "support/RegistryReading.h"

#include "engine/Registry.h"
#include "loading/StandardInput.h"
#include "system/RemovedOnSignal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

class TemporaryFiles : public testing::Test {
protected:
    TempFolder folder_;
};

// Standard input, read from a pipe, is loaded from a copy that goes with its folder after.
TEST_F(TemporaryFiles, TheCopyOfStandardInputGoesAfterTheLoad) {
    const char* given = std::getenv("TMPDIR");
    const std::string before = given ? given : "";
    ::setenv("TMPDIR", folder_.Path().c_str(), 1);
    const int input = ::dup(STDIN_FILENO);
    int ends[2];
    ASSERT_EQ(0, ::pipe(ends));
    const std::string text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"V\"=\"x\"\r\n";
    ASSERT_EQ(static_cast<ssize_t>(text.size()), ::write(ends[1], text.data(), text.size()));
    ::close(ends[1]);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    engine::ClearRegistry();
    const std::optional<engine::RegFileError> error =
        scan::LoadStandardInput(engine::RegFileOptions());
    ::dup2(input, STDIN_FILENO);
    ::close(input);
    given ? ::setenv("TMPDIR", before.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_FALSE(error) << error->ToString();
    EXPECT_EQ(u"x", ReadString(HKEY_LOCAL_MACHINE, u"K", u"V"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
    engine::ClearRegistry();
}

TEST_F(TemporaryFiles, WhatIsHeldGoesWhenASignalEndsTheToolAndWhatWasLetGoStays) {
    const std::string held = folder_.Path("held");
    const std::string letGo = folder_.Path("let-go");
    EXPECT_EXIT(
        {
            std::filesystem::create_directory(held);
            const scan::RemovedOnSignal folder(held);
            const scan::RemovedOnSignal file(folder_.Write("held/file", "x"));
            { const scan::RemovedOnSignal gone(folder_.Write("let-go", "x")); }
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_FALSE(std::filesystem::exists(held));
    EXPECT_TRUE(std::filesystem::exists(letGo));
}

// True once a folder in the folder holds a file: the copy of standard input has begun.
bool CopyBegun(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory() && !std::filesystem::is_empty(entry.path())) {
            return true;
        }
    }
    return false;
}

// The copy waits for more input; the signal comes from a process of its own once the copy has
// begun.
TEST_F(TemporaryFiles, SigtermWhileStandardInputIsCopiedLeavesNoFolder) {
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", folder_.Path().c_str(), 1);
            int ends[2];
            if (::pipe(ends) != 0 || ::dup2(ends[0], STDIN_FILENO) < 0) {
                std::_Exit(1);
            }
            if (::fork() == 0) {
                while (!CopyBegun(folder_.Path())) {
                    ::usleep(1000);
                }
                ::kill(::getppid(), SIGTERM);
                std::_Exit(0);
            }
            scan::LoadStandardInput(engine::RegFileOptions());
            std::_Exit(2);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

} // namespace
