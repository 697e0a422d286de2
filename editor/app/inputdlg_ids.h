// Resource ids of the input dialogs and the wait message window.
#pragma once

#define IDD_INPUT_NUMBER 101
#define IDD_INPUT_STRING 102
#define IDD_WAIT_MESSAGE 132
#define IDC_INPUT_OK 1000
#define IDC_INPUT_CANCEL 1001
#define IDC_INPUT_EDIT 1003
#define IDC_INPUT_SPIN 1011
#define IDC_WAIT_TEXT 1017
