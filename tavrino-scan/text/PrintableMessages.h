// Messages as the lines format shows text: a message that quotes a file (a key name, an
// include's path, a line's text) shows the file's control and unseen formatting characters
// escaped, so that they act on no terminal and every message reads as it is.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

namespace scan {

// A stream buffer in front of another: what is written reaches it through the escapes of
// PrintableUtf8 (TextEscapes.h). It needs no memory of its own, so that the message that the
// memory ran out still comes.
class PrintableMessages : public std::streambuf {
public:
    explicit PrintableMessages(std::ostream& sink) : sink_(sink) {}
    ~PrintableMessages() override { PassOn(nullptr, 0, false); }

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // The bytes after those waiting, escaped, to the sink; with more to come, a character cut
    // short at the end waits.
    void PassOn(const char* bytes, std::size_t count, bool more);

    std::ostream& sink_;
    char waiting_[4];
    std::size_t waitingBytes_ = 0;
};

} // namespace scan
