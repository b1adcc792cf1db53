/*
 * Gives a standard handle a stream buffer that gathers bytes in a block and passes them on when
 * the block fills or the stream is flushed. SystemOutput picks the derived class by the kind of
 * handle, and that class's Write decides how many bytes leave the block; the rest move to its
 * front for the next round. The destructor writes nothing, so the stream must be flushed before
 * its buffer is destroyed.
 */
#include "system/windows/SystemOutput.h"

#include "host/WideText.h"

#include <cerrno>
#include <string>
#include <windows.h>

namespace scan {
namespace {

int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

// Bytes gathered a block at a time and handed on whole.
class BlockOutput : public std::streambuf {
public:
    explicit BlockOutput(HANDLE handle) : handle_(handle), block_(8192, '\0') {
        setp(block_.data(), block_.data() + block_.size());
    }

protected:
    HANDLE handle_;

    // The block is full here, so sync empties it first and the new byte then has room. Called with
    // eof there is no byte to store, and not_eof turns it into a value that still means success.
    int_type overflow(int_type byte) override {
        if (sync() != 0) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(byte, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(byte);
            pbump(1);
        }
        return traits_type::not_eof(byte);
    }
    int sync() override {
        const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t kept = used - Write(pbase(), used);
        if (failed_) {
            return -1;
        }
        // What is kept (the start of a character) goes first in the block.
        block_.replace(0, kept, pbase() + used - kept, kept);
        // setp puts the write position back at the start, so pbump has to step over the kept bytes
        // or the next ones would overwrite them.
        setp(block_.data(), block_.data() + block_.size());
        pbump(static_cast<int>(kept));
        return 0;
    }
    // Writes from the bytes and says how many it took; failed() tells of a failure.
    virtual std::size_t Write(const char* bytes, std::size_t size) = 0;
    void Failed(DWORD error) {
        failed_ = true;
        errno = ErrnoOf(error);
    }

private:
    std::string block_;
    bool failed_ = false;
};

class ByteOutput : public BlockOutput {
public:
    using BlockOutput::BlockOutput;

protected:
    std::size_t Write(const char* bytes, std::size_t size) override {
        // WriteFile may take fewer bytes than asked, on a pipe for example, so the loop goes on
        // from where it stopped.
        for (std::size_t done = 0; done < size;) {
            DWORD put = 0;
            if (!WriteFile(handle_, bytes + done, static_cast<DWORD>(size - done), &put, nullptr)) {
                Failed(GetLastError());
                return done;
            }
            done += put;
        }
        return size;
    }
};

// A console shows UTF-16; a character cut at the block's end waits for its other bytes.
class ConsoleOutput : public BlockOutput {
public:
    using BlockOutput::BlockOutput;

protected:
    std::size_t Write(const char* bytes, std::size_t size) override {
        const std::size_t whole = WholeCharacters(bytes, size);
        const std::wstring wide = host::WideFromUtf8(std::string_view(bytes, whole));
        for (std::size_t done = 0; done < wide.size();) {
            DWORD put = 0;
            if (!WriteConsoleW(handle_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                               &put, nullptr)) {
                Failed(GetLastError());
                return whole;
            }
            done += put;
        }
        return whole;
    }

private:
    // The bytes up to a last character that is not yet whole.
    static std::size_t WholeCharacters(const char* bytes, std::size_t size) {
        // Steps back over at most four continuation bytes to reach the last lead byte. With 8192
        // bytes ending in E2 82, start stops at 8191 and the lead E2 calls for 3 bytes; only 2 are
        // there, so 8190 is returned and two bytes wait.
        std::size_t start = size;
        while (start > 0 && size - start < 4 &&
               (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) {
            --start;
        }
        if (start == 0) {
            return size;
        }
        const unsigned char lead = static_cast<unsigned char>(bytes[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return size - (start - 1) < length ? start - 1 : size;
    }
};

} // namespace

std::unique_ptr<std::streambuf> SystemOutput(unsigned long standardHandle) {
    const HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, so a redirected stream gets its bytes
    // unconverted.
    if (GetConsoleMode(handle, &mode)) {
        return std::make_unique<ConsoleOutput>(handle);
    }
    return std::make_unique<ByteOutput>(handle);
}

} // namespace scan
