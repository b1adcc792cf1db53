// The input panel's information as the product code sees it on desktop Win32, where the
// stand-in of the Pocket PC shell simulates the panel.
#ifndef TAVRINO_DESKTOP_SIPAPI_H
#define TAVRINO_DESKTOP_SIPAPI_H

#include <windows.h>

#ifndef SPI_SETSIPINFO
#define SPI_SETSIPINFO 224
#endif

typedef struct tagSIPINFO {
    DWORD cbSize;
    DWORD fdwFlags;
    RECT rcVisibleDesktop;
    RECT rcSipRect;
    DWORD dwImDataSize;
    void* pvImData;
} SIPINFO;

#define SIPF_OFF 0x00000000
#define SIPF_ON 0x00000001

#ifdef __cplusplus
extern "C" {
#endif

BOOL WINAPI SipGetInfo(SIPINFO* info);

#ifdef __cplusplus
}
#endif

#endif
