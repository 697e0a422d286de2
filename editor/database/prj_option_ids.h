// Resource ids of the project options sheet's two pages.
#pragma once

#define IDD_PRJ_GENERAL 193
#define IDD_PRJ_INHERIT 146

// The general page.
#define IDC_PRJ_GAME_BROWSE 1371
#define IDC_PRJ_GAME_PATH 1372
#define IDC_PRJ_FIND_GAME 1373
#define IDC_PRJ_DEFAULT_BLOCK 1430
#define IDC_PRJ_DEFAULT_CHARA 1431
#define IDC_PRJ_DEFAULT_ITEM 1432
#define IDC_PRJ_OLD_STAGE 1436
