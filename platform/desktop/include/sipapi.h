// The input panel's information as the product code sees it on desktop Win32, where the
// stand-in of the Pocket PC shell simulates the panel.
#ifndef TAVRINO_DESKTOP_SIPAPI_H
#define TAVRINO_DESKTOP_SIPAPI_H

#include <windows.h>

#include <pocketpc/SipLayouts.h>

#ifdef __cplusplus
extern "C" {
#endif

BOOL WINAPI SipGetInfo(SIPINFO* info);

#ifdef __cplusplus
}
#endif

#endif
