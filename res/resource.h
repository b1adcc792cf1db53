// Numbers of the program's resources and commands. Shared by the code and the resource
// script, so it holds nothing but plain defines.
#ifndef TAVRINO_RES_RESOURCE_H
#define TAVRINO_RES_RESOURCE_H

// Dialog templates
#define IDD_ABOUT_BOX 100
#define IDD_MAIN_DIALOG 129

// Controls
#define IDC_PORT_LIST 1000

// Icon group
#define IDI_APP_ICON 128

// Strings; the caption of IDD_MAIN_DIALOG must stay equal to IDS_APP_NAME, since a second
// start finds the running one by that title.
#define IDS_APP_NAME 128
#define IDS_READY 57345

// Commands; each has a string of the same number
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_CLEAR_ALL 57633
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_FIND 57636
#define ID_EDIT_PASTE 57637
#define ID_EDIT_REPEAT 57640
#define ID_EDIT_REPLACE 57641
#define ID_EDIT_SELECT_ALL 57642
#define ID_EDIT_UNDO 57643
#define ID_EDIT_REDO 57644
#define ID_WINDOW_SPLIT 57653
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681
#define ID_MENU_DONE 59280
#define ID_MENU_CANCEL 59281
#define ID_MENU_POPUP 59282
#define ID_MENU_ACTION 59283
#define ID_VIEW_FULL_SCREEN 59394

// Menu-bar definitions
#define IDR_TOOL_BAR 128
#define IDR_DONE_BAR 59137
#define IDR_CANCEL_BAR 59138
#define IDR_DONE_CANCEL_BAR 59139
#define IDR_ACTION_MENU_BAR 59394

// The menu whose pop-ups the drop-down buttons would open; the set holds no menu.
#define IDR_BAR_MENU 128

// Accelerator table
#define IDR_ACCELERATORS 128

// Version block
#define IDR_VERSION 1

#endif
