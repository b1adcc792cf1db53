/*
 * Passes stream output on to C's stdout and turns a failed write into a stream error with its
 * reason. The stream buffer sets up no area of its own, so bytes go straight to stdio. Because
 * stdio may hold them back, OutputWritten has to flush before it judges the stream.
 */
#include "output/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace scan {

void StandardOutputBuffer::Failed() {
    // Later failures do not replace the first reason.
    if (failure_.empty()) {
        failure_ = std::strerror(errno);
    }
}

std::streamsize StandardOutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    const std::size_t written = std::fwrite(bytes, 1, static_cast<std::size_t>(count), stdout);
    if (written != static_cast<std::size_t>(count)) {
        Failed();
    }
    return static_cast<std::streamsize>(written);
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type byte) {
    // An eof argument carries no byte to write, and not_eof answers it with success.
    if (traits_type::eq_int_type(byte, traits_type::eof())) {
        return traits_type::not_eof(byte);
    }
    if (std::fputc(traits_type::to_char_type(byte), stdout) == EOF) {
        Failed();
        return traits_type::eof();
    }
    return byte;
}

int StandardOutputBuffer::sync() {
    if (std::fflush(stdout) != 0) {
        Failed();
        return -1;
    }
    return 0;
}

bool OutputWritten(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out.good()) {
        return true;
    }
    // Null for a stream over another kind of buffer; the message then gives no reason.
    const auto* standard = dynamic_cast<const StandardOutputBuffer*>(out.rdbuf());
    err << "tavrino-scan: cannot write standard output";
    if (standard && !standard->Failure().empty()) {
        err << ": " << standard->Failure();
    }
    err << '\n';
    return false;
}

} // namespace scan
