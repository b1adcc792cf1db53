// A block of memory in another process, for messages whose parameters point at memory
// the receiving process must be able to read and write.
#pragma once

#include <windows.h>

#include <cstddef>

namespace driver {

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
