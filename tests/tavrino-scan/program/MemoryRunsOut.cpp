// The program's operator new for a build of tavrino-scan whose memory runs out where a test
// says: from the allocation that TAVRINO_TEST_ALLOCATIONS_LEFT counts (0: the first) on, every
// one fails, as when the system has no more to give. With TAVRINO_TEST_COUNT_ALLOCATIONS set,
// the program's last line on standard error is how many it made.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace {

long gMade = 0;

long Left() {
    static const long left = [] {
        const char* given = std::getenv("TAVRINO_TEST_ALLOCATIONS_LEFT");
        return given ? std::atol(given) : -1;
    }();
    return left;
}

void* Allocate(std::size_t bytes) {
    const long left = Left();
    if (left >= 0 && gMade >= left) {
        return nullptr;
    }
    ++gMade;
    return std::malloc(bytes ? bytes : 1);
}

// As the library's new: the new handler, if any, is asked until there is memory.
void* AllocateOrThrow(std::size_t bytes) {
    for (;;) {
        if (void* memory = Allocate(bytes)) {
            return memory;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) {
            throw std::bad_alloc();
        }
        handler();
    }
}

struct CountAtExit {
    ~CountAtExit() {
        if (std::getenv("TAVRINO_TEST_COUNT_ALLOCATIONS")) {
            char line[32];
            const int length = std::snprintf(line, sizeof line, "%ld\n", gMade);
            const ssize_t told = ::write(STDERR_FILENO, line, static_cast<std::size_t>(length));
            static_cast<void>(told);
        }
    }
} gCountAtExit;

} // namespace

void* operator new(std::size_t bytes) {
    return AllocateOrThrow(bytes);
}
void* operator new[](std::size_t bytes) {
    return AllocateOrThrow(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
