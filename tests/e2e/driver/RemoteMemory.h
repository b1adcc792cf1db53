// A block of memory in another process, for messages whose parameters point at memory
// the receiving process must be able to read and write.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>

namespace driver {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// The process that owns the window, opened to read and write its memory; null when it cannot be.
UniqueHandle OpenOwner(HWND window);

class RemoteMemory {
public:
    RemoteMemory(HANDLE process, std::size_t size);
    ~RemoteMemory();
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool IsValid() const { return base_ != nullptr; }
    // The address as the other process sees it.
    void* At(std::size_t offset) const { return static_cast<char*>(base_) + offset; }
    bool Write(std::size_t offset, const void* data, std::size_t size);
    bool Read(std::size_t offset, void* data, std::size_t size) const;

private:
    HANDLE process_;
    void* base_;
};

} // namespace driver
