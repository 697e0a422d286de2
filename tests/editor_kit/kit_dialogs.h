// Resource ids of the control kit's test dialog.
#pragma once

// IDD_KIT_TEST names the dialog template and the IDC_ ids name its controls. Where an edit has an
// up-down control or is mirrored by an edit, the paired id is one above it.
#define IDD_KIT_TEST 300
#define IDC_INT_EDIT 1101
#define IDC_INT_SPIN 1102
#define IDC_BYTE_EDIT 1103
#define IDC_DOUBLE_EDIT 1104
#define IDC_DOUBLE_SPIN 1105
#define IDC_CHAR_EDIT 1106
#define IDC_CHAR_SPIN 1107
#define IDC_COMBO 1110
#define IDC_VALUE_COMBO 1111
#define IDC_KIT_CHECK 1120
#define IDC_STR_EDIT 1121
#define IDC_PICTURE 1130
#define IDC_SIZED_PICTURE 1131
#define IDC_SLIDER 1140
#define IDC_SLIDER_EDIT 1141
#define IDC_BUTTON 1150
