// A window with a known list, for checking the driver against what it must read: a
// top-level window titled by its argument, with a sorted report-view list (id 1000) whose
// rows are inserted out of order and whose columns differ in width and alignment, a button
// below it, and an owned popup "Sample Bar" with a button, as a shell's menu bar is.
// WM_APP ends the program with wParam as its exit code.

#include <windows.h>

#include <commctrl.h>

namespace {

constexpr int kListId = 1000;
constexpr int kButtonId = 1001;

struct Row {
    const wchar_t* port;
    const wchar_t* description;
};

// Unsorted on purpose; one empty cell and texts beyond ASCII.
const Row kRows[] = {
    {L"COM3:", L"Ger\u00E4t \u2013 \u00DCberall"},
    {L"BTS1:", L""},
    {L"COM1:", L"Serial Cable"},
};

struct Column {
    const wchar_t* header;
    int width;
    int format;
};

const Column kColumns[] = {
    {L"Port", 80, LVCFMT_LEFT},
    {L"Description", 120, LVCFMT_RIGHT},
};

void FillList(HWND list) {
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNW definition = {};
        definition.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        definition.fmt = kColumns[column].format;
        definition.cx = kColumns[column].width;
        definition.pszText = const_cast<LPWSTR>(kColumns[column].header);
        SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&definition));
    }
    for (const Row& row : kRows) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.pszText = const_cast<LPWSTR>(row.port);
        const int index = static_cast<int>(
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        item.iItem = index;
        item.iSubItem = 1;
        item.pszText = const_cast<LPWSTR>(row.description);
        SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

HWND CreateChild(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT rect,
                 int id) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// Owned, not a child: it lies outside its owner, shown without taking the activation.
void CreateBar(HWND owner) {
    HWND bar = CreateWindowExW(0, L"STATIC", L"Sample Bar", WS_POPUP | WS_BORDER, 100, 300, 200, 40,
                               owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    CreateChild(bar, L"BUTTON", L"Done", BS_PUSHBUTTON, {10, 5, 90, 35}, IDOK);
    ShowWindow(bar, SW_SHOWNA);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        FillList(CreateChild(window, WC_LISTVIEWW, L"", WS_BORDER | LVS_REPORT | LVS_SORTASCENDING,
                             {0, 0, 300, 160}, kListId));
        CreateChild(window, L"BUTTON", L"Apply", BS_PUSHBUTTON, {10, 170, 90, 194}, kButtonId);
        return 0;
    case WM_APP:
        PostQuitMessage(static_cast<int>(wParam));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"TavrinoSampleWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, 0, 0,
                                  320, 240, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    CreateBar(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
