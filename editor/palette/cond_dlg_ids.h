// The templates of the condition dialog, its seven condition pages and the key-condition
// dialog.
#pragma once

#define IDD_CONDITION 170
#define IDD_COMMON_VAR_COND 196
#define IDD_STAGE_VAR_COND 197
#define IDD_KEY_COND 204
#define IDD_CHARA_VAR_COND 218
#define IDD_DISTANCE_COND 219
#define IDD_STATUS_COND 269
#define IDD_STATUS_COND2 274
#define IDD_STATUS_COND3 275
