// Files the tool makes for a while go when a signal ends it first: the copy of standard input
// and its folder, and an export before it is whole.
#include "support/TempFolder.h"

#include "RemovedOnSignal.h"
#include "loading/StandardInput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

class RemovedOnSignalTest : public testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(RemovedOnSignalTest, WhatIsHeldGoesWhenASignalEndsTheToolAndWhatWasLetGoStays) {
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

// The copy waits for more input; the signal comes from a process of its own once the copy's
// folder is there.
TEST_F(RemovedOnSignalTest, SigtermWhileStandardInputIsCopiedLeavesNoFolder) {
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", folder_.Path().c_str(), 1);
            int ends[2];
            if (::pipe(ends) != 0 || ::dup2(ends[0], STDIN_FILENO) < 0) {
                std::_Exit(1);
            }
            if (::fork() == 0) {
                while (std::filesystem::is_empty(folder_.Path())) {
                    ::usleep(1000);
                }
                ::kill(::getppid(), SIGTERM);
                std::_Exit(0);
            }
            scan::LoadStandardInput(host::RegFileOptions());
            std::_Exit(2);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

} // namespace
