// Platform constants the resource script needs. Only the script includes this file; code
// takes them from the platform's own headers. Suffixed L so that raw data keeps 32 bits.
#ifndef TAVRINO_RES_PLATFORM_VALUES_H
#define TAVRINO_RES_PLATFORM_VALUES_H

// Window and dialog styles
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define DS_CENTER 0x0800L
#define DS_SETFONT 0x0040L

// Static and list controls
#define SS_LEFT 0x0000L
#define SS_ICON 0x0003L
#define SS_NOPREFIX 0x0080L
#define LVS_REPORT 0x0001L
#define LVS_SORTASCENDING 0x0010L
#define LVS_ALIGNLEFT 0x0800L

// Dialog templates
#define RT_DIALOG 5
#define STATIC_CLASS 0x0082

// Menu-bar buttons (16-bit words)
#define I_IMAGENONE 0xFFFE
#define TBSTATE_ENABLED 0x04
#define TBSTYLE_BUTTON 0x00
#define TBSTYLE_DROPDOWN 0x08
#define TBSTYLE_AUTOSIZE 0x10
#define NOMENU 0xFFFF

// Version block
#define VS_FFI_FILEFLAGSMASK 0x3FL
#define VOS__WINDOWS32 0x4L
#define VFT_APP 0x1L
#define VFT2_UNKNOWN 0x0L

#endif
