// A folder of a test's own files, made for it alone and removed with it.
#pragma once

#include "support/TestSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

class TempFolder {
public:
    // Named after the test that runs, with a part made unique: runs side by side,
    // from one checkout or several, never share a folder.
    TempFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tavrino-") + test->test_suite_name() + "-" + test->name();
        for (char& c : name) {
            c = c == '/' ? '-' : c;
        }
        const std::string pattern =
            (std::filesystem::path(testing::TempDir()) / (name + "-XXXXXX")).string();
        std::string path = pattern;
        if (!test_system::MakeUniqueFolder(path)) {
            throw std::filesystem::filesystem_error(
                "cannot make a temporary folder", pattern,
                std::error_code(errno, std::generic_category()));
        }
        path_ = path;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of a file below the folder, with `/` between the folder and relative.
    std::string Path(const std::string& relative = "") const {
        return relative.empty() ? path_.string() : path_.string() + "/" + relative;
    }
    // Writes the bytes to the file, making its folders; returns its path.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path file = Path(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::filesystem::path path_;
};
