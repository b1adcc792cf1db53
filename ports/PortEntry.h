// One serial port of the device: its name and what it is.
#pragma once

#include "ports/Text.h"

#include <cstddef>

struct PortEntry {
    Text PortName;
    Text Description;

    // Both texts copied; null when the entry or a copy finds no memory.
    static PortEntry* Make(LPCWSTR portName, LPCWSTR description);

    ~PortEntry();

    // Entries live on the local heap; a new-expression gives null when it is full.
    static void* operator new(std::size_t bytes) throw();
    static void operator delete(void* entry);
};
