// The probe's report: what the platform makes of the resources of a program file, one
// fact per line, in an order fixed by the resource numbers so that it compares as text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace probe {

void Line(std::wstring_view text);

void ReportDialogs(HMODULE program);
void ReportStrings(HMODULE program);
void ReportRawData(HMODULE program);
void ReportIcons(HMODULE program);
void ReportAccelerators(HMODULE program);
void ReportVersion(const std::wstring& programPath);

// The places of one dialog's controls in client pixels; 1 when it cannot be made.
int ReportLayout(HMODULE program, WORD dialogId);

} // namespace probe
