// A folder of a test's own files, made empty for it and removed with it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    // Named after the test that runs and the process, so that runs side by side stay apart.
    TempFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tavrino-") + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(getpid());
        for (char& c : name) {
            c = c == '/' ? '-' : c;
        }
        path_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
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
