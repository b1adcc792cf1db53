// Messages as the lines format shows text: a message that quotes a file (a key name, an
// include's path, a line's text) shows the file's control and unseen formatting characters
// escaped, so that they act on no terminal and every message reads as it is.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace scan {

// A stream buffer in front of another: each line written, up to its line end, reaches it
// through PrintableUtf8 (TextEscapes.h).
class PrintableMessages : public std::streambuf {
public:
    explicit PrintableMessages(std::ostream& sink) : sink_(sink) {}
    // What is left without its line end; nothing more when the memory for it is gone.
    ~PrintableMessages() override;

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    void PassOn(std::size_t bytes);

    std::ostream& sink_;
    std::string line_;
};

} // namespace scan
