/*
 * Opens the process behind a window and copies bytes to and from a block allocated inside it. The
 * block keeps the caller's process handle without owning it, so the handle must stay open until
 * the destructor has run.
 */
#include "RemoteMemory.h"

namespace driver {

UniqueHandle OpenOwner(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return UniqueHandle(
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
}

RemoteMemory::RemoteMemory(HANDLE process, std::size_t size)
    : process_(process),
      base_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}

RemoteMemory::~RemoteMemory() {
    if (base_ != nullptr) {
        // MEM_RELEASE frees the whole allocation and requires a size of 0.
        VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
    }
}

bool RemoteMemory::Write(std::size_t offset, const void* data, std::size_t size) {
    SIZE_T written = 0;
    // A copy cut short counts as a failure.
    return WriteProcessMemory(process_, At(offset), data, size, &written) && written == size;
}

bool RemoteMemory::Read(std::size_t offset, void* data, std::size_t size) const {
    SIZE_T read = 0;
    return ReadProcessMemory(process_, At(offset), data, size, &read) && read == size;
}

} // namespace driver
