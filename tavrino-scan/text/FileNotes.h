// What the tool says of one file among several (--each): each of its own lines,
// "tavrino-scan: ...", names the file after the program, "tavrino-scan: FILE: ...". Lines that
// name their file already (the reader's "FILE:LINE: ...") pass as they are.
#pragma once

#include <streambuf>
#include <string>

namespace scan {

class FileNotes : public std::streambuf {
public:
    // Into target, which may be null (nothing said).
    FileNotes(std::streambuf* target, const std::string& file);
    ~FileNotes() override;
    FileNotes(const FileNotes&) = delete;
    FileNotes& operator=(const FileNotes&) = delete;

protected:
    int_type overflow(int_type byte) override;
    int sync() override;

private:
    void Pass();

    std::streambuf* target_;
    std::string lead_; // "tavrino-scan: FILE: "
    std::string line_; // the line told so far
};

} // namespace scan
