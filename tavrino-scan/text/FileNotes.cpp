/*
 * Collects written bytes into a line and sends it to the target at its newline, the program's lead
 * swapped for one that also names the file; the destructor sends an unfinished last line.
 */
#include "text/FileNotes.h"

namespace scan {
namespace {

const char kProgram[] = "tavrino-scan: ";

} // namespace

FileNotes::FileNotes(std::streambuf* target, const std::string& file)
    : target_(target), lead_(kProgram + file + ": ") {}

FileNotes::~FileNotes() {
    Pass();
}

FileNotes::int_type FileNotes::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) {
        return traits_type::not_eof(byte);
    }
    line_ += traits_type::to_char_type(byte);
    if (line_.back() == '\n') {
        Pass();
    }
    return byte;
}

// An unfinished line stays in line_ through a flush: its lead can be compared only once, from the
// line's start.
int FileNotes::sync() {
    return target_ && target_->pubsync() == -1 ? -1 : 0;
}

// A whole line, or what is left of one at the end.
void FileNotes::Pass() {
    if (!target_ || line_.empty()) {
        line_.clear();
        return;
    }
    const std::size_t program = sizeof kProgram - 1;
    if (line_.compare(0, program, kProgram) == 0) {
        line_.replace(0, program, lead_);
    }
    target_->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
}

} // namespace scan
