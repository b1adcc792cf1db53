// The input panel's information as the device lays it out, shared by both stand-ins.
#pragma once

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
