/*
 * Makes a port entry as all or nothing: if either text cannot be copied, the entry is deleted and
 * the caller gets null.
 */
#include "ports/PortEntry.h"

PortEntry* PortEntry::Make(LPCWSTR portName, LPCWSTR description) {
    PortEntry* entry = new PortEntry;
    if (entry && !(entry->PortName.Assign(portName) && entry->Description.Assign(description))) {
        delete entry;
        entry = NULL;
    }
    return entry;
}

PortEntry::~PortEntry() {
    Description.Clear();
    PortName.Clear();
}

// The empty throw() makes the new-expression check for null before it runs the constructor;
// without it a full heap would mean constructing at null.
void* PortEntry::operator new(std::size_t bytes) throw() {
    return LocalAlloc(LMEM_FIXED, bytes);
}

void PortEntry::operator delete(void* entry) {
    if (entry) {
        LocalFree(entry);
    }
}
