// Host stand-in for the input panel's information.
#pragma once

#include <windows.h>

#define SPI_SETSIPINFO 224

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

BOOL SipGetInfo(SIPINFO* info);
