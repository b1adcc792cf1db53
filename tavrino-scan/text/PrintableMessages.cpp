#include "text/PrintableMessages.h"

#include "text/TextEscapes.h"

#include <new>

namespace scan {

PrintableMessages::~PrintableMessages() {
    try {
        PassOn(line_.size());
    } catch (const std::bad_alloc&) {
    }
}

PrintableMessages::int_type PrintableMessages::overflow(int_type byte) {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
        const char c = traits_type::to_char_type(byte);
        xsputn(&c, 1);
    }
    return traits_type::not_eof(byte);
}

std::streamsize PrintableMessages::xsputn(const char* bytes, std::streamsize count) {
    line_.append(bytes, static_cast<std::size_t>(count));
    const std::size_t end = line_.rfind('\n');
    if (end != std::string::npos) {
        PassOn(end + 1);
    }
    return count;
}

int PrintableMessages::sync() {
    PassOn(line_.size());
    sink_.flush();
    return sink_ ? 0 : -1;
}

// Whole lines, so that no character is cut between two writes.
void PrintableMessages::PassOn(std::size_t bytes) {
    sink_ << PrintableUtf8(std::string_view(line_).substr(0, bytes));
    line_.erase(0, bytes);
}

} // namespace scan
