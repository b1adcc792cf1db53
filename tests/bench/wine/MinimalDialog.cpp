// The yardstick for the program's start: a modeless dialog that shows the table given in a
// file (UTF-8, tab-separated, headings first, as the driver's list command prints it) and
// does nothing else. IDOK, IDCANCEL and WM_CLOSE end it.

#include <windows.h>

#include <commctrl.h>

namespace {

constexpr int kDialogId = 1;
constexpr int kListId = 1000;
constexpr int kColumnWidths[] = {80, 120};

// The file's text as UTF-16, or null; the caller frees it with HeapFree.
wchar_t* ReadText(const wchar_t* path) {
    HANDLE file =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    const DWORD size = GetFileSize(file, nullptr);
    // The extra byte keeps the request above zero for an empty file.
    char* bytes = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size + 1));
    DWORD read = 0;
    const BOOL ok = bytes != nullptr && ReadFile(file, bytes, size, &read, nullptr);
    CloseHandle(file);
    wchar_t* text = nullptr;
    if (ok) {
        // The first call only measures. As the length is passed explicitly, the count leaves out a
        // terminator, hence the extra unit and the zero written below. An empty file gives 0 units
        // and so an empty string, not null.
        const int units =
            MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(read), nullptr, 0);
        text = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, (units + 1) * sizeof(wchar_t)));
        if (text != nullptr) {
            MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(read), text, units);
            text[units] = L'\0';
        }
    }
    HeapFree(GetProcessHeap(), 0, bytes);
    return text;
}

// Cuts the line at `text` into its two cells; returns the next line.
wchar_t* SplitLine(wchar_t* text, wchar_t*& second) {
    second = nullptr;
    wchar_t* end = text;
    for (; *end != L'\0' && *end != L'\n'; ++end) {
        // Only the first tab cuts; later ones stay in the second cell. "a\tb\nc" becomes "a" and
        // "b", and the result points at "c". Both cells lie inside the caller's buffer.
        if (*end == L'\t' && second == nullptr) {
            *end = L'\0';
            second = end + 1;
        }
    }
    // A last line without a line feed returns the terminator itself, since one step further would
    // leave the buffer.
    if (*end == L'\0') {
        return end;
    }
    *end = L'\0';
    return end + 1;
}

// Makes the first line the headings and each later line a row. The control copies the strings, so
// the caller may free the text afterwards.
void FillTable(HWND list, wchar_t* text) {
    wchar_t* second = nullptr;
    wchar_t* line = text;
    wchar_t* next = SplitLine(line, second);
    wchar_t* headings[] = {line, second != nullptr ? second : const_cast<wchar_t*>(L"")};
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNW definition = {};
        definition.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        definition.cx = kColumnWidths[column];
        definition.pszText = headings[column];
        definition.iSubItem = column;
        SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&definition));
    }
    // Tested before the line is split, so a blank line still starts with its line feed and becomes
    // an empty row; only the text's terminator ends the loop.
    for (line = next; *line != L'\0'; line = next) {
        next = SplitLine(line, second);
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.pszText = line;
        // The insert asks for index 0, but a sorting list may place the row elsewhere; the
        // returned index puts the second cell in the same row.
        item.iItem = static_cast<int>(
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        item.iSubItem = 1;
        item.pszText = second != nullptr ? second : const_cast<wchar_t*>(L"");
        SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

// The file's path: the command line, without the quotes around it if it has them.
wchar_t* PathOf(wchar_t* commandLine) {
    if (*commandLine != L'"') {
        return commandLine;
    }
    wchar_t* end = ++commandLine;
    while (*end != L'\0' && *end != L'"') {
        ++end;
    }
    *end = L'\0';
    return commandLine;
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        wchar_t* text = ReadText(reinterpret_cast<const wchar_t*>(lParam));
        if (text != nullptr) {
            FillTable(GetDlgItem(dialog, kListId), text);
            HeapFree(GetProcessHeap(), 0, text);
        }
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) {
            return FALSE;
        }
        [[fallthrough]];
    case WM_CLOSE:
        // A modeless dialog is ended by DestroyWindow, not EndDialog, and the message loop needs
        // its own quit message. The 1 becomes the exit code, distinct from the 0 for a dialog that
        // could not be created.
        DestroyWindow(dialog);
        PostQuitMessage(1);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show) {
    // Registers the list view class, without which a dialog template holding such a control cannot
    // be created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // WM_INITDIALOG arrives during this call, so the table is filled before the window is shown.
    HWND dialog =
        CreateDialogParamW(instance, MAKEINTRESOURCEW(kDialogId), nullptr, DialogProcedure,
                           reinterpret_cast<LPARAM>(PathOf(commandLine)));
    if (dialog == nullptr) {
        return 0;
    }
    ShowWindow(dialog, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Turns Enter and Escape into IDOK and IDCANCEL; a message it has handled must not be
        // dispatched again.
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
