// The two system scroll entries ("横スクロール", "縦スクロール") that the condition, block-entry
// and status-operation dialogs list.
#pragma once

#include "containers.h"
#include "cstring.h"

struct SCROLLDIRNAME {
    cString strName;
    int nMin = 0;
    int nMax = 1;
    int bFlag = 0;
    cVector<cString> vTexts;
};

extern cVector<SCROLLDIRNAME> g_vScrollDirNames;

// Fills the table; called once at start-up.
void InitScrollDirNames();
