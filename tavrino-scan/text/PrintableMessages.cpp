/*
 * Escapes messages in stack blocks of up to 256 bytes and writes each to the sink at once. A UTF-8
 * character cut short by a block's or a write's end waits in waiting_ and leads the next block; a
 * flush or the destructor writes its bytes as \xNN instead.
 */
#include "text/PrintableMessages.h"

#include "text/TextEscapes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace scan {

PrintableMessages::int_type PrintableMessages::overflow(int_type byte) {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
        const char c = traits_type::to_char_type(byte);
        PassOn(&c, 1, true);
    }
    return traits_type::not_eof(byte);
}

std::streamsize PrintableMessages::xsputn(const char* bytes, std::streamsize count) {
    PassOn(bytes, static_cast<std::size_t>(count), true);
    return count;
}

int PrintableMessages::sync() {
    PassOn(nullptr, 0, false);
    sink_.flush();
    return sink_ ? 0 : -1;
}

void PrintableMessages::PassOn(const char* bytes, std::size_t count, bool more) {
    const std::size_t kBlock = 256;
    char block[kBlock];
    char shown[kBlock * kMostPrintableUtf8Growth];
    std::size_t taken = 0;
    // Runs once even for no new bytes, so that a flush still writes those waiting.
    do {
        std::memcpy(block, waiting_, waitingBytes_);
        const std::size_t added = std::min(count - taken, kBlock - waitingBytes_);
        if (added > 0) {
            std::memcpy(block + waitingBytes_, bytes + taken, added);
        }
        taken += added;
        const std::string_view text(block, waitingBytes_ + added);
        std::size_t used = 0;
        const char* end = WritePrintableUtf8(text, used, shown, more || taken < count);
        sink_.write(shown, end - shown);
        // At most three bytes, a four-byte character without its last, so they fit waiting_ and
        // leave the next block room for 253.
        waitingBytes_ = text.size() - used;
        std::memcpy(waiting_, block + used, waitingBytes_);
    } while (taken < count);
}

} // namespace scan
