// What the three chara entry pages share about their controls: the inherit groups (a check
// box per inherit flag and the controls it locks while set) and the controls that matter
// only for a computer-controlled chara. The page enable rules read these tables.
#pragma once

#include <windows.h>

#include "chara.h"

constexpr int kCharaInheritFlagCount = 37;
constexpr int kCharaFlowsFlag = 36;  // the action program, on the action-flow page
constexpr int kInheritGroupSize = 8;  // control ids per group, 0-terminated

struct INHERIT_GROUP {
    int nFlag;
    WORD wBox;
    WORD awCtrls[kInheritGroupSize];
};

struct CHARA_PAGE_RULES {
    const INHERIT_GROUP* pGroups;
    int nGroups;
    // Controls enabled only for a computer chara (unless their own inherit flag is set).
    const WORD* pComputerOnly;
    int nComputerOnly;
};

constexpr int kCharaEntryPageCount = 3;
// Pages 0..2 (the sheet's pages 1..3).
const CHARA_PAGE_RULES& CharaPageRules(int nPage);

// The inherit flag whose group holds the control on the page; -1 when none does.
int CharaInheritFlagOfCtrl(int nPage, WORD wId);

// Whether a control of an inherit group or of the computer-only set is enabled for the chara
// (its inherit flags and control value): locked while its flag is set; a computer-only control
// also needs a computer chara. On page 0 the control choice (flag 1's group) stays locked for
// a placed chara and the project default (bLockControl). Controls in neither table: 1.
BOOL CharaPageCtrlEnabled(int nPage, WORD wId, const cEdChara& chara, BOOL bLockControl);
