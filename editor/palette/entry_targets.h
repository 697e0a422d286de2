// The four things an entry data sheet can edit (StageEditState.m_nEditOwner): 0 an entry
// placed in the stage, 1 a stage palette entry, 2 a common palette entry, 3 the project's
// default entry; what the entry pages offer for each, and where an apply writes the chara.
#pragma once

#include <windows.h>

#include "block.h"
#include "chara.h"
#include "item.h"
#include "containers.h"
#include "palette_entries.h"

struct EDIT_TARGET {
    const char* const* ppszInheritSources;  // the items of the inherit-source combo
    BOOL bChooseSource;   // the source and entry combos are enabled
    BOOL bNumbered;       // the "No." label and the ← → buttons are shown
    BOOL bLockControl;    // 操作 (and its inherit box) cannot be changed here
};

// The row of a target; a target outside 0..3 reads as the default entry's.
const EDIT_TARGET& GetEditTarget(int nTarget);

// Writes the edited entry back: a placed entry (pPlaced) after an undo snapshot of its layer,
// a palette entry through the palette list copy the pages stepped in (nIndex is its entry)
// with the inheritance of the entries that follow it re-applied, or the project default.
// The changed flag of the stage or of the common palette is set.
void ApplyEntryEdit(int nTarget, int nIndex, const cEdBlock& edit, cVector<cEdBlock>& listCopy, cEdBlock* pPlaced);
void ApplyEntryEdit(int nTarget, int nIndex, const cEdChara& edit, cVector<cEdChara>& listCopy, cEdChara* pPlaced);
void ApplyEntryEdit(int nTarget, int nIndex, const cEdItem& edit, cVector<cEdItem>& listCopy, cEdItem* pPlaced);
