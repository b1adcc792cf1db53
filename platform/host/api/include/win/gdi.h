// Graphics stand-in declarations: the screen's device context, the title strip's painting and
// the system colours. Colour indices carry the device's index flag.
#pragma once

#include "win/base.h"

// Supplies the types and calls for painting text and lines in a window. Painting starts with
// BeginPaint, which yields the device context the drawing calls take, and ends with EndPaint.
// Pointers to distinct structs keep the compiler from mixing up fonts, brushes and contexts, while
// HGDIOBJ accepts any of these handles.
typedef DWORD COLORREF;
typedef void* HGDIOBJ;
typedef struct HDC__* HDC;
typedef struct HFONT__* HFONT;
typedef struct HBRUSH__* HBRUSH;
typedef struct HPEN__* HPEN;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

typedef struct tagRECT {
    LONG left;
    LONG top;
    // Right and bottom lie just outside the area, so {0, 0, 240, 24} is 240 wide and 24 high.
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

#define LF_FACESIZE 32
typedef struct tagLOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *LPLOGFONTW;
// Five LONGs, eight BYTEs and 32 two-byte characters make 20 + 8 + 64 = 92; a four-byte WCHAR
// would make it 156.
static_assert(sizeof(LOGFONTW) == 92, "LOGFONTW has the device's layout");

// Device capabilities
#define HORZRES 8
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// Stock objects
#define BLACK_PEN 7
#define SYSTEM_FONT 13

#define TRANSPARENT 1
#define OPAQUE 2
#define FW_NORMAL 400
#define FW_BOLD 700

#define DT_VCENTER 0x00000004
#define DT_SINGLELINE 0x00000020

// The device marks a system colour index with this flag.
#define SYS_COLOR_INDEX_FLAG 0x40000000
// The flag leaves the index in the low byte: 13 becomes 0x4000000D.
#define COLOR_HIGHLIGHT (13 | SYS_COLOR_INDEX_FLAG)
#define COLOR_BTNHIGHLIGHT (20 | SYS_COLOR_INDEX_FLAG)
#define COLOR_INFOBK (24 | SYS_COLOR_INDEX_FLAG)

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
int GetDeviceCaps(HDC dc, int index);

HGDIOBJ GetStockObject(int object);
int GetObjectW(HGDIOBJ object, int bytes, LPVOID description);
HFONT CreateFontIndirectW(const LOGFONTW* description);
// Returns the object it replaces; select that back before deleting the new one, which must not be
// deleted while a context still holds it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

COLORREF SetTextColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
