// Window-manager, message-queue and thread stand-in declarations.
#pragma once

#include "win/base.h"
#include "win/gdi.h"

// Carries the message loop, dialogs, window queries and locks. GetMessageW fills a MSG,
// IsDialogMessageW may consume it as dialog keyboard input, and otherwise TranslateMessage and
// DispatchMessageW pass it on to the window's procedure. PostQuitMessage ends the loop by way of
// WM_QUIT.
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

#define WM_DESTROY 0x0002
#define WM_ACTIVATE 0x0006
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_SETTINGCHANGE 0x001A
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_COPYDATA 0x004A
#define WM_NCDESTROY 0x0082
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
#define WM_HIBERNATE 0x03FF

#define IDOK 1
#define IDCANCEL 2

// GW_CHILD gives the first child; repeating GW_HWNDNEXT from there until null visits its siblings.
#define GW_HWNDNEXT 2
#define GW_CHILD 5

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

#define PM_NOREMOVE 0x0000

// A dialog procedure stores a message's result here and returns TRUE. A few messages, such as
// WM_INITDIALOG, WM_COMPAREITEM and the WM_CTLCOLOR group, take their result from the return value
// itself.
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// Only ever handed on by pointer: the stand-in reads no template.
struct DLGTEMPLATE;

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT flags);
// Has three outcomes: 0 for WM_QUIT, -1 for failure, and otherwise nonzero. A loop testing only
// for nonzero would go on after a failure with a message that was not filled in.
BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
void PostQuitMessage(int exitCode);

// On the device LONG and LONG_PTR are one type and a window long holds a pointer; the host's
// pointers are wider, so the stand-in keeps the wider type.
LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongW(HWND window, int index);

// Returns once the modeless dialog exists, so the caller's own loop must serve it, and
// DestroyWindow ends it.
HWND CreateDialogIndirectParamW(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter);
// Returns only after EndDialog, with the result given there, or -1 when the dialog could not be
// created.
INT_PTR DialogBoxIndirectParamW(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter);

DWORD GetCurrentThreadId();

typedef struct tagCOPYDATASTRUCT {
    ULONG_PTR dwData;
    // Counts bytes, not characters. The receiver may use lpData only while it handles WM_COPYDATA,
    // so it copies what it keeps.
    DWORD cbData;
    LPVOID lpData;
} COPYDATASTRUCT, *PCOPYDATASTRUCT;

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessageW(HWND dialog, LPMSG message);
BOOL EndDialog(HWND dialog, INT_PTR result);
BOOL DestroyWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetForegroundWindow(HWND window);
HWND GetActiveWindow();
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
// maxCount includes the terminating null: 10 leaves room for nine characters.
int GetWindowTextW(HWND window, LPWSTR buffer, int maxCount);
HWND GetWindow(HWND window, UINT relation);
BOOL IsWindow(HWND window);
BOOL GetWindowRect(HWND window, LPRECT rect);
// A null window stands for the screen; a RECT can be passed as two points.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// Opaque to its users; the stand-in only records what is done with it.
typedef struct tagCRITICAL_SECTION {
    LONG lockCount;
    DWORD owningThread;
} CRITICAL_SECTION, *LPCRITICAL_SECTION;

// Must come before the first Enter; each Enter needs a Leave on the same thread, and deletion
// waits until no thread holds the section.
void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
