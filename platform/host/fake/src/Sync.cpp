// Critical sections: one thread runs the host tests, so they only record what is done.
#include "fake/CallLog.h"

#include <windows.h>

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    fake::Called("InitializeCriticalSection", {fake::Pointer(section)});
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    fake::Called("DeleteCriticalSection", {fake::Pointer(section)});
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    fake::Called("EnterCriticalSection", {fake::Pointer(section)});
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    fake::Called("LeaveCriticalSection", {fake::Pointer(section)});
}
