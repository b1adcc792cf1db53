/*
 * Gathers UTF-16 units in a buffer and writes them low byte first to a file or a stream. All text
 * passes through the one-unit Put, which flushes a full buffer; Finish must come last, as nothing
 * else writes the remainder.
 */
#include "Utf16File.h"

#include <cerrno>
#include <cstring>

namespace engine {

Utf16File::Utf16File(std::FILE* file) : file_(file) {
    // Goes through Put, so the mark counts in the first line's length.
    Put(u'\uFEFF');
}

Utf16File::Utf16File(std::ostream& stream) : stream_(&stream) {
    Put(u'\uFEFF');
}

void Utf16File::Put(std::u16string_view text) {
    for (char16_t unit : text) {
        Put(unit);
    }
}

void Utf16File::PutAscii(std::string_view text) {
    for (char c : text) {
        // By way of unsigned char, so that no sign is extended into the unit.
        Put(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
}

void Utf16File::Flush() {
    unsigned char bytes[sizeof(char16_t) * 32768];
    std::size_t count = 0;
    for (std::size_t i = 0; i < used_; ++i) {
        bytes[count++] = static_cast<unsigned char>(buffer_[i] & 0xFF);
        bytes[count++] = static_cast<unsigned char>(buffer_[i] >> 8);
        if (count == sizeof bytes || i + 1 == used_) {
            if (stream_) {
                // Once a file write fails, error_ keeps the reason and later writes are skipped.
                stream_->write(reinterpret_cast<const char*>(bytes),
                               static_cast<std::streamsize>(count));
            } else if (error_.empty() && std::fwrite(bytes, 1, count, file_) != count) {
                error_ = std::strerror(errno);
            }
            count = 0;
        }
    }
    used_ = 0;
}

bool Utf16File::Finish() {
    Flush();
    if (stream_) {
        stream_->flush();
    }
    return error_.empty();
}

} // namespace engine
