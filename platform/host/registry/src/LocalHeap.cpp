// LocalAlloc and LocalFree of a host tool: the C heap, recording nothing.
#include <windows.h>

#include <cstdlib>

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    const SIZE_T size = bytes ? bytes : 1;
    return (flags & LMEM_ZEROINIT) ? std::calloc(1, size) : std::malloc(size);
}

HLOCAL LocalFree(HLOCAL memory) {
    std::free(memory);
    return NULL;
}
