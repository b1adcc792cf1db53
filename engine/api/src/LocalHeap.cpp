// LocalAlloc and LocalFree of a program on the engine: its operator new, recording nothing (on
// Windows that is tavrino-scan's own small blocks, faster than the C heap).
#include <windows.h>

#include <cstring>
#include <new>

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    const SIZE_T size = bytes ? bytes : 1;
    void* memory = ::operator new(size, std::nothrow);
    if (memory && (flags & LMEM_ZEROINIT)) {
        std::memset(memory, 0, size);
    }
    return memory;
}

HLOCAL LocalFree(HLOCAL memory) {
    ::operator delete(memory);
    return NULL;
}
