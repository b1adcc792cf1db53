// Host stand-in for the input panel's information.
#pragma once

#include <windows.h>

#include <pocketpc/SipLayouts.h>

BOOL SipGetInfo(SIPINFO* info);
