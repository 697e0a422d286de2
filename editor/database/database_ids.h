// Resource ids of the database window's pages and the anime pattern dialog.
#pragma once

#define IDD_DB_ANIMESET 212
#define IDD_DB_ANIME 226
#define IDD_DB_CHARABMP 141
#define IDD_DB_BGM 220
#define IDD_ANIME_PATTERN 221

// The list keys and pop-up menu of the record lists and of the frame list.
#define IDR_DB_LIST_ACCEL 105
#define IDR_DB_LIST_MENU 112
#define IDR_FRAME_LIST_ACCEL 108
#define IDR_FRAME_LIST_MENU 115

// Every page.
#define IDC_DB_CORNER 1006
#define IDC_DB_NAME 1002
#define IDC_DB_NEW 1066
#define IDC_DB_CLEAR 1056
#define IDC_DB_COUNT 11071

// Basic anime set page.
#define IDC_ANIMESET_LIST 1159
#define IDC_ANIMESET_STATES 1160
#define IDC_ANIMESET_INVINCIBLE 1199
#define IDC_ANIMESET_INVINCIBLE_SPIN 1200
#define IDC_ANIMESET_BLOCK 1263
#define IDC_ANIMESET_BLOCK_SPIN 1264
#define IDC_ANIMESET_FLY 1201
#define IDC_ANIMESET_FLY_SPIN 1202
#define IDC_ANIMESET_EDIT 1067

// Sample graphic of the anime pages.
#define IDC_SAMPLE_KIND 1254
#define IDC_SAMPLE_NO 1036
#define IDC_SAMPLE_NO_SPIN 1037
#define IDC_SAMPLE_START 1038
#define IDC_SAMPLE_START_SPIN 1039
#define IDC_SAMPLE_PICK 1446
#define IDC_PREVIEW 1070

// Anime page.
#define IDC_ANIME_LIST 1160
#define IDC_ANIME_PATTERN 1226

// File-entry pages.
#define IDC_ENTRY_PATH 1003
#define IDC_ENTRY_BROWSE 1055
#define IDC_ENTRY_SAME_AS_FILE 14390

// Character special bitmap page.
#define IDC_CHARABMP_LIST 1054
#define IDC_CHARABMP_GIANT 14391
#define IDC_CHARABMP_SCALE 1266

// BGM page.
#define IDC_BGM_LIST 1198
#define IDC_BGM_PLAY 1309

// Anime pattern dialog.
#define IDC_PATTERN_EXEC 1201
#define IDC_PATTERN_FRAME 1202
#define IDC_PATTERN_FRAME_SPIN 1203
#define IDC_PATTERN_TIME 1204
#define IDC_PATTERN_TIME_SPIN 1205
#define IDC_PATTERN_LIST 1206
#define IDC_PATTERN_INSERT 1066
#define IDC_PATTERN_DELETE 1067
#define IDC_PATTERN_OK 1000
#define IDC_PATTERN_CANCEL 1001
