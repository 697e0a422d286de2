// Resource ids of the group strip "キャラのグループ情報".
#pragma once

#define IDD_GROUP_INFO 271
// The 60 boxes: group 0 is 1453, groups 1 .. 40 are 1413 .. 1452, groups 41 .. 59 are
// 1454 .. 1472.
#define IDC_GROUP_0 1453
#define IDC_GROUP_1 1413
#define IDC_GROUP_41 1454
