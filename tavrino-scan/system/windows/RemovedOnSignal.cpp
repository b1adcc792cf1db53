#include "system/RemovedOnSignal.h"

#include "engine/WideText.h"

#include <new>
#include <windows.h>

namespace scan {
namespace {

// A folder and the file in it, or the export's temporary file.
const int kSlots = 4;

// Windows runs the handler in a thread of its own: a slot is filled and emptied whole.
wchar_t* volatile gPaths[kSlots];

// Files first, then the folders they were in; Windows then ends the tool as it would have.
BOOL WINAPI RemoveAndEnd(DWORD) {
    for (wchar_t* path : gPaths) {
        if (path) {
            DeleteFileW(path);
        }
    }
    for (wchar_t* path : gPaths) {
        if (path) {
            RemoveDirectoryW(path);
        }
    }
    return FALSE;
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) : slot_(-1) {
    const std::wstring wide = engine::WideFromUtf8(path);
    wchar_t* copy = new wchar_t[wide.size() + 1];
    wide.copy(copy, wide.size());
    copy[wide.size()] = L'\0';
    static const bool installed = SetConsoleCtrlHandler(RemoveAndEnd, TRUE) != 0;
    static_cast<void>(installed);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&gPaths[slot]),
                                              copy, nullptr) == nullptr) {
            slot_ = slot;
            return;
        }
    }
    delete[] copy;
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ < 0) {
        return;
    }
    wchar_t* path = static_cast<wchar_t*>(
        InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&gPaths[slot_]), nullptr));
    delete[] path;
}

} // namespace scan
