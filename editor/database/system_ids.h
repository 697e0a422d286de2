// Resource ids of the system settings sheet's six pages. The pages' control ids are the
// numbers their tables and the templates share; the few the code names are here.
#pragma once

#define IDD_SYSTEM_PAGE1 248
#define IDD_SYSTEM_PAGE2 277
#define IDD_SYSTEM_PAGE3 249
#define IDD_SYSTEM_PAGE4 250
#define IDD_SYSTEM_PAGE5 251
#define IDD_SYSTEM_PAGE6 272

// Page 1.
#define IDC_SYS_FONT 1454
#define IDC_SYS_FONT_SAMPLE 1076
#define IDC_SYS_1UP_ON_CLEAR 1357
#define IDC_SYS_SCORE_PER_1UP 1327
// Page 2.
#define IDC_SYS_SHARE_LIVES 1320
#define IDC_SYS_MAP_ON_DEATH 1356
#define IDC_SYS_LIVES_ON_MAP 1358
// Page 3.
#define IDC_SYS_BMP_FORMAT 1409
