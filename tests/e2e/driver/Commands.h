// The driver's subcommands. Each takes the arguments after its name and returns the
// driver's exit code (the reason of a failure is on standard error).
#pragma once

#include <string>
#include <vector>

namespace driver {

using Arguments = std::vector<std::wstring>;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int WaitWindow(const Arguments& arguments);
int List(const Arguments& arguments);
int Send(const Arguments& arguments);
int Post(const Arguments& arguments);
int Run(const Arguments& arguments);
int Screenshot(const Arguments& arguments);
int Columns(const Arguments& arguments);
int Hold(const Arguments& arguments);
int Rect(const Arguments& arguments);
int ClientRect(const Arguments& arguments);
int SysColors(const Arguments& arguments);
int ChildRects(const Arguments& arguments);
int WaitGone(const Arguments& arguments);
int CopyData(const Arguments& arguments);
int CopyDataFlood(const Arguments& arguments);
int Cell(const Arguments& arguments);
int Activate(const Arguments& arguments);
int WaitForeground(const Arguments& arguments);
int WaitWindowAt(const Arguments& arguments);
int RegistryValues(const Arguments& arguments);
int TextInk(const Arguments& arguments);
int DoneTaps(const Arguments& arguments);
int CellRect(const Arguments& arguments);
int DrawCaptionText(const Arguments& arguments);

} // namespace driver
