// The calls of the behaviour both dialogs share, as the stand-ins log them for the dialog of
// DialogWindow(): closing, following the input panel, the shell's set-up, the title strip and
// the controls moved below it; and the table rows that every dialog has alike.
#pragma once

#include "DialogDriver.h"

#include <string>

// Modeless: the window destroyed, the loop ended with the code. Modal: the run ended with it.
Calls ModelessClose(int code);
Calls ModalClose(int code);

// The panel shown over the lower part of a 240 x 320 screen; the dialog then ends above it.
void ShowInputPanel();
Calls FollowsShownInputPanel();
// WM_SETTINGCHANGE with SPI_SETSIPINFO: the dialog follows the shown panel, handled with 1.
MessageCase FollowingTheInputPanel();

// WM_CTLCOLORSTATIC from control 7 with this id, the device context 0x5000: only 0xFFFE is
// drawn transparent on the info colour's brush.
MessageCase StaticColouring(int id);

// SHInitDialog: full screen, Done button, input panel down.
Calls ShellSetUp();

// The main window's ActivateInfo as the shell first gets it.
std::string FreshActivateInfo();

// The title strip at 96 dpi on a 240-pixel screen, the resolution already read, the
// stand-ins' handles fresh.
Calls TitleStripPainted(const std::string& caption, int height);

// Three controls as the about box holds them (icon, name, notice), below the shell's
// 26-pixel top bar; and the calls that move each down by the strip's height.
void ArrangeThreeControls();
Calls ThreeControlsMovedDownBy(int height);
