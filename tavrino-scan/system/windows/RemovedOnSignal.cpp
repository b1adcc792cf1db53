#include "system/RemovedOnSignal.h"

#include "engine/WideText.h"

#include <cstring>
#include <new>
#include <windows.h>

namespace scan {
namespace {

// A folder and the file in it, or the export's temporary file.
const int kSlots = 4;

// Windows runs the handler in a thread of its own: a slot is filled and emptied whole.
wchar_t* volatile gPaths[kSlots];
// The thread that runs the tool, stopped where it is before the files go.
HANDLE gToolThread = nullptr;

const char* EventName(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return "Ctrl+C";
    case CTRL_BREAK_EVENT:
        return "Ctrl+Break";
    case CTRL_CLOSE_EVENT:
        return "the console's close";
    default:
        return "the session's end";
    }
}

// The files the tool makes are opened to be deleted while open: each goes once the process,
// ended here, closes it.
BOOL WINAPI RemoveAndEnd(DWORD event) {
    if (gToolThread) {
        SuspendThread(gToolThread);
    }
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
    // Without the heap, which the stopped thread may have been changing.
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    DWORD told = 0;
    for (const char* piece : {"tavrino-scan: ended by ", EventName(event), "\n"}) {
        WriteFile(errors, piece, static_cast<DWORD>(std::strlen(piece)), &told, nullptr);
    }
    // As Windows ends a console program on Ctrl+C.
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

void InstallHandler() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gToolThread, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(RemoveAndEnd, TRUE);
}

} // namespace

SignalsDeferred::SignalsDeferred() {}

SignalsDeferred::~SignalsDeferred() {}

RemovedOnSignal::RemovedOnSignal(const std::string& path) : slot_(-1) {
    const std::wstring wide = engine::WideFromUtf8(path);
    wchar_t* copy = new wchar_t[wide.size() + 1];
    wide.copy(copy, wide.size());
    copy[wide.size()] = L'\0';
    InstallHandler();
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
