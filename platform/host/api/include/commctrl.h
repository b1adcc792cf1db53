// Host stand-in for the common controls: their initialisation and the report-view list
// control's insertions.
#pragma once

#include <windows.h>

// Gives callers the records and message numbers for filling a report-view list. After the control
// classes are initialised, columns and then items travel as LVCOLUMNW and LVITEMW records, whose
// address goes in the lParam of SendMessageW.
typedef struct tagINITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_DATE_CLASSES 0x00000100

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);

typedef struct tagLVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
} LVCOLUMNW, *LPLVCOLUMNW;

typedef struct tagLVITEMW {
    // Only fields whose flag is set here count, so an insertion without LVIF_TEXT ignores pszText.
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
} LVITEMW, *LPLVITEMW;

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000
#define LVIF_TEXT 0x0001

#define LVM_FIRST 0x1000
// Fills a further column of an item that LVM_INSERTITEMW has already created.
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
