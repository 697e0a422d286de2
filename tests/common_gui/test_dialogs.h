// Resource ids of the test dialog templates.
#pragma once

#define IDD_TEST 100
#define IDD_PAGE1 101
#define IDD_PAGE2 102
#define IDA_TEST 105
#define IDC_CANVAS 1006
#define IDC_HSCROLL 1008
#define IDC_VSCROLL 1009
#define IDC_TEXT 1010
#define IDC_CHECK 1011
#define IDC_LIST 1012
#define IDC_PAGE_EDIT 1020
#define ID_ACCEL_F5 40001
