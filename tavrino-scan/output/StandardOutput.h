// Standard output as the program writes it, and the end of every run: the output either
// reached its file or pipe in full, or the run fails and says so. A pipe whose reader went
// away ends the program by SIGPIPE, quietly, as it does the tools it is piped with.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace scan {

// Through C's stdout; keeps why the first write that failed did.
class StandardOutputBuffer : public std::streambuf {
public:
    const std::string& Failure() const { return failure_; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type byte) override;
    int sync() override;

private:
    void Failed();

    std::string failure_;
};

// Flushes out. False when any of what was written to it did not reach it, after one line on
// err that says so and why, when the stream knows.
bool OutputWritten(std::ostream& out, std::ostream& err);

} // namespace scan
