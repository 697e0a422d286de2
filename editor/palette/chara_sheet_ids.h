// The templates of the chara data sheet's pages. The pages share their control ids: the
// sheet's page rules name the controls by these numbers.
#pragma once

#define IDD_CHARA_PAGE1 140
#define IDD_CHARA_PAGE3 143
#define IDD_CHARA_PAGE2 200
#define IDD_FLOW_PAGE 201

// The action-flow page's condition and key-condition lists with their insert and edit buttons.
#define IDC_FLOW_COND_INSERT 1083
#define IDC_FLOW_COND_EDIT 1084
#define IDC_FLOW_COND_LIST 1086
#define IDC_FLOW_KEY_INSERT 1091
#define IDC_FLOW_KEY_EDIT 1092
#define IDC_FLOW_KEY_LIST 1094
