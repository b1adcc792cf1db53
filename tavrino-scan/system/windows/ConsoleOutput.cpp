/*
 * Turns UTF-8 written to a stream into WriteConsoleW calls. Bytes gather in a block until it is
 * full or the stream is flushed; sync then shows the whole characters and keeps the bytes of a cut
 * one. Destroying the buffer shows nothing, so its holder flushes first.
 */
#include "system/windows/ConsoleOutput.h"

#include "engine/WideText.h"

#include <string>
#include <windows.h>

namespace scan {
namespace {

// UTF-8 gathered a block at a time and shown whole; a character cut at the block's end waits
// for the rest of its bytes.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console), block_(8192, '\0') {
        setp(block_.data(), block_.data() + block_.size());
    }

protected:
    int_type overflow(int_type byte) override {
        if (sync() != 0) {
            return traits_type::eof();
        }
        // There is room again: sync leaves at most the three bytes of a cut character.
        if (!traits_type::eq_int_type(byte, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(byte);
            pbump(1);
        }
        return traits_type::not_eof(byte);
    }

    int sync() override {
        const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t whole = WholeCharacters(pbase(), used);
        if (!Show(std::string_view(pbase(), whole))) {
            return -1;
        }
        // The cut character moves to the front. As many bytes are replaced as are put in, so the
        // block keeps its size.
        block_.replace(0, used - whole, pbase() + whole, used - whole);
        setp(block_.data(), block_.data() + block_.size());
        pbump(static_cast<int>(used - whole));
        return 0;
    }

private:
    bool Show(std::string_view text) {
        const std::wstring wide = engine::WideFromUtf8(text);
        // The console may take fewer units than it is offered, so the rest is offered again.
        for (std::size_t done = 0; done < wide.size();) {
            DWORD shown = 0;
            if (!WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                               &shown, nullptr)) {
                return false;
            }
            done += shown;
        }
        return true;
    }

    // The bytes before a last character that is not yet whole.
    static std::size_t WholeCharacters(const char* bytes, std::size_t size) {
        // Steps back over continuation bytes to the lead byte, whose value gives the length. For
        // E2 82 at the end, E2 asks for three bytes and two are there, so both wait; once AC
        // follows, all three are shown.
        std::size_t start = size;
        while (start > 0 && size - start < 4 &&
               (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) {
            --start;
        }
        // No lead byte was found, so nothing is held back.
        if (start == 0) {
            return size;
        }
        const unsigned char lead = static_cast<unsigned char>(bytes[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return size - (start - 1) < length ? start - 1 : size;
    }

    HANDLE console_;
    std::string block_;
};

} // namespace

std::unique_ptr<std::streambuf> ConsoleOutput(unsigned long standardHandle) {
    const HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode)) {
        return nullptr;
    }
    return std::make_unique<ConsoleBuffer>(handle);
}

} // namespace scan
