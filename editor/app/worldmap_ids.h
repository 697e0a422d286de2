// Resource and command numbers of the world-map editor (worldmap.rc).
#pragma once

#define IDD_WORLD_MAP 152
#define IDD_CHIP_PALETTE 154
#define IDR_WORLD_MENU 155
#define IDR_WORLD_POPUP 163

// Controls.
#define IDC_WORLD_STATUS 1
#define IDC_WORLD_TOOLBAR 124
#define IDC_CHIP_STATUS 2

// Menu 155, the toolbar and table 105.
#define ID_WORLD_SAVE 40015
#define ID_WORLD_SAVE_KEY 40005
#define ID_WORLD_EXIT 40055
#define ID_WORLD_UNDO 40052
#define ID_WORLD_UNDO_KEY 40011
#define ID_WORLD_REDO 40053
#define ID_WORLD_REDO_KEY 40010
#define ID_WORLD_MODE_CHIPS 40073
#define ID_WORLD_TOOL_CHIPS 40071
#define ID_WORLD_MODE_EVENTS 40050
#define ID_WORLD_TOOL_EVENTS 40072
#define ID_WORLD_CLEAR_CHIPS 40066
#define ID_WORLD_CLEAR_EVENTS 40068
#define ID_WORLD_SETTINGS 40056
#define ID_WORLD_TOGGLE_MODE 40163
// Pop-up menu 163.
#define ID_WORLD_POP_EDIT 50059
#define ID_WORLD_POP_CUT 40038
#define ID_WORLD_POP_COPY 40039
#define ID_WORLD_POP_PASTE 40040
#define ID_WORLD_POP_NEW 40028
#define ID_WORLD_POP_DELETE 40043
// The palette windows' pen-mode command.
#define ID_WORLD_PEN 40044
