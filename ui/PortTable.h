// The main window's table: the columns "Port" and "Description" and one row per port.
#pragma once

#include "ports/PortList.h"

#include <windows.h>

void InsertPortColumns(HWND list);
// The control sorts the rows itself; each description goes to the row where its port went.
void InsertPortRows(HWND list, const PortList& ports);
