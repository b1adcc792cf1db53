// Stands in for a running instance of a program that another start hands its command line
// to: a top-level window titled by the first argument, holding the mutex named by the
// optional second argument first. It prints one line per WM_COPYDATA and per WM_ACTIVATE
// it receives, at once, and ends with exit code 0 on WM_APP or WM_CLOSE.
//   tavrino-instance-stand-in TITLE [MUTEX_NAME]

#include "Console.h"
#include "Format.h"

#include <windows.h>

#include <string>

namespace {

// "copydata dwData=0 cbData=8 text="abc" zero=yes": the record read as cbData / 2 code
// units; when the last of them is zero it is left out of the text.
void ReportCopyData(const COPYDATASTRUCT& record) {
    const auto* units = static_cast<const wchar_t*>(record.lpData);
    std::wstring text;
    if (units != nullptr) {
        text.assign(units, record.cbData / sizeof(wchar_t));
    }
    const bool zero = !text.empty() && text.back() == L'\0';
    if (zero) {
        text.pop_back();
    }
    e2e::PrintLine(L"copydata dwData=" + std::to_wstring(record.dwData) + L" cbData=" +
                   std::to_wstring(record.cbData) + L" text=" + e2e::Quoted(text) + L" zero=" +
                   (zero ? L"yes" : L"no"));
}

const wchar_t* ActivationName(WORD state) {
    switch (state) {
    case WA_INACTIVE:
        return L"WA_INACTIVE";
    case WA_ACTIVE:
        return L"WA_ACTIVE";
    case WA_CLICKACTIVE:
        return L"WA_CLICKACTIVE";
    default:
        return L"unknown";
    }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COPYDATA:
        if (lParam != 0) {
            ReportCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        }
        return TRUE; // not what the program answers, so that a test sees the result come back
    case WM_ACTIVATE:
        e2e::PrintLine(std::wstring(L"activate ") + ActivationName(LOWORD(wParam)));
        return 0;
    case WM_APP:
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Prints "mutex new" or "mutex existing"; the handle stays open until the process ends.
bool HoldMutex(const wchar_t* name) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        e2e::PrintErrorLine(L"cannot create the mutex, error " + std::to_wstring(error));
        return false;
    }
    e2e::PrintLine(error == ERROR_ALREADY_EXISTS ? L"mutex existing" : L"mutex new");
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 3) {
        e2e::PrintErrorLine(L"usage: tavrino-instance-stand-in TITLE [MUTEX_NAME]");
        return 2;
    }
    if (argc == 3 && !HoldMutex(argv[2])) {
        return 1;
    }
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"TavrinoInstanceStandIn";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, 40,
                                  40, 240, 160, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
