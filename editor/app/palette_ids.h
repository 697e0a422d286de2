// Resource and command numbers of the palette windows and the data move dialog (palette.rc).
#pragma once

#define IDD_PALETTE 103
#define IDD_DATA_MOVE 138
#define IDR_PALETTE_MENU 168
#define IDR_PALETTE_POPUP 179

// Controls of the palette window.
#define IDC_PALETTE_STATUS 1
#define IDC_PALETTE_TOOLBAR 122

// Toolbar: pen modes and the right-click mode.
#define ID_PEN_NORMAL 40044
#define ID_PEN_LINE 40045
#define ID_PEN_RECT 40046
#define ID_PEN_FILL 40047
#define ID_PEN_EDIT 40087
#define ID_RCLICK_EDIT 40139
#define ID_RCLICK_MENU 40140

// Menu 168.
#define ID_PALETTE_COUNT 40088
#define ID_PALETTE_MOVE 40089

// Pop-up menu 179.
#define ID_ENTRY_EDIT 40141
#define ID_ENTRY_CUT 40142
#define ID_ENTRY_COPY 40143
#define ID_ENTRY_PASTE 40144
#define ID_ENTRY_DELETE 40145
#define ID_ENTRY_INSERT_NEW 40146
#define ID_ENTRY_INSERT_COPIED 40147
#define ID_ENTRY_APPEND_COPIED 40151
#define ID_ENTRY_APPEND_NEW 40152

// The data move dialog.
#define IDC_MOVE_FROM 1038
#define IDC_MOVE_FROM_SPIN 1039
#define IDC_MOVE_TO 1004
#define IDC_MOVE_TO_SPIN 1012
#define IDC_MOVE_DEST 1005
#define IDC_MOVE_DEST_SPIN 1013
#define IDC_MOVE_OPERATION 1040
#define IDC_MOVE_OK 1000
#define IDC_MOVE_CANCEL 1001
#define IDC_MOVE_PICTURE 1006
