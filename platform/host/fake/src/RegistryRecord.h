// What the recorded registry functions keep for the tests, beside the registry itself: the
// path each open handle was opened by, as the log shows it, the count of opens and closes,
// and the values to resize after their size query.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fake::registry {

struct OpenedKey {
    HKEY handle;
    std::string path; // as passed to RegOpenKeyExW or RegCreateKeyExW, below its parent's path
};

struct PendingResize {
    HKEY root;
    std::u16string path;
    std::u16string name;
    std::vector<BYTE> bytes;
};

struct Record {
    std::vector<OpenedKey> open; // oldest first
    int opened = 0;
    int closed = 0;
    std::vector<PendingResize> resizes;
};

Record& TheRecord();

// Whether the registry still knows the handle: a reset forgets them all.
bool StillOpen(const OpenedKey& key);

} // namespace fake::registry
