// A broken property stops the fuzzer on the input that broke it: the message says which.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, message)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n  (%s)\n", __FILE__, __LINE__, message, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
