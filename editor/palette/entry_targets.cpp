/*
 * Maps each edit target to its row of page options and writes an edited block, chara or item back
 * to where it lives. One template, Apply, does the work, driven by a traits struct per entry kind
 * that names the undo layer, the palette lists, the default entry and the re-inherit calls. The
 * three ApplyEntryEdit overloads only choose the traits.
 */
#include "entry_targets.h"

#include "editor_globals.h"
#include "editor_records.h"
#include "list_index.h"
#include "palette.h"
#include "prjoption.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"

namespace {

const char* const kSourcesPlaced[] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const kSourcesStagePalette[] = {"継承しない", "コモンパレット", ""};
const char* const kSourcesNone[] = {"継承しない", ""};

// Columns: source table, choosable source, numbered, control locked. Placed entries have three
// sources, are choosable and locked. The stage palette has two sources and is choosable and
// numbered. The common palette is numbered only. The default entry is locked only.
const EDIT_TARGET kTargets[kEditTargetCount] = {
    {kSourcesPlaced, TRUE, FALSE, TRUE},
    {kSourcesStagePalette, TRUE, TRUE, FALSE},
    {kSourcesNone, FALSE, TRUE, FALSE},
    {kSourcesNone, FALSE, FALSE, TRUE},
};

// Where each kind of entry lives: its undo layer, the palette lists, the default entry and
// the inheritance that follows a changed palette.
struct BLOCK_LISTS {
    static constexpr int kUndo = kUndoBlocks;
    static cVector<cEdBlock>& Stage() { return g_Stage.m_vPltBlock; }
    static cVector<cEdBlock>& Common() { return g_CommonPalette.m_vBlock; }
    static cEdBlock& Default() { return g_PrjOption.m_DefaultBlock; }
    static void ApplyStage() { g_Stage.ApplyStageInheritBlocks(); }
    static void ApplyCommon() { g_Stage.ApplyInheritBlocks(); }
};
struct CHARA_LISTS {
    static constexpr int kUndo = kUndoCharas;
    static cVector<cEdChara>& Stage() { return g_Stage.m_vPltChara; }
    static cVector<cEdChara>& Common() { return g_CommonPalette.m_vChara; }
    static cEdChara& Default() { return g_PrjOption.m_DefaultChara; }
    static void ApplyStage() { g_Stage.ApplyStageInheritCharas(); }
    static void ApplyCommon() { g_Stage.ApplyInheritCharas(); }
};
struct ITEM_LISTS {
    static constexpr int kUndo = kUndoItems;
    static cVector<cEdItem>& Stage() { return g_Stage.m_vPltItem; }
    static cVector<cEdItem>& Common() { return g_CommonPalette.m_vItem; }
    static cEdItem& Default() { return g_PrjOption.m_DefaultItem; }
    static void ApplyStage() { g_Stage.ApplyStageInheritItems(); }
    static void ApplyCommon() { g_Stage.ApplyInheritItems(); }
};

// A placed entry with a null pPlaced gets no undo snapshot and no write. Undo goes through the
// stage window when it exists, otherwise straight to the edit state. For a palette, an index
// outside the copy skips the entry write, but the whole copy still replaces the live list, so
// entries stored by earlier steps persist. The default target sets no changed flag, and unknown
// targets do nothing.
template <class L, class T>
void Apply(int nTarget, int nIndex, const T& edit, cVector<T>& listCopy, T* pPlaced)
{
    switch (nTarget) {
    case kEditPlaced:
        if (!pPlaced) return;
        if (g_pStageEditWnd) g_pStageEditWnd->PushUndo(L::kUndo);
        else StageEditState.PushUndo(g_Stage, L::kUndo);
        *pPlaced = edit;
        StageEditState.m_bStageChanged = 1;
        break;
    case kEditStagePalette:
        if (!IndexOutside(nIndex, listCopy.size())) listCopy[static_cast<size_t>(nIndex)] = edit;
        L::Stage() = listCopy;
        L::ApplyStage();
        StageEditState.m_bStageChanged = 1;
        break;
    case kEditCommonPalette:
        if (!IndexOutside(nIndex, listCopy.size())) listCopy[static_cast<size_t>(nIndex)] = edit;
        L::Common() = listCopy;
        L::ApplyCommon();
        StageEditState.m_bCommonChanged = 1;
        break;
    case kEditDefault: L::Default() = edit; break;
    default: break;
    }
}

}  // namespace

// Example: a target of -1 or 4 reads the default entry's row.
const EDIT_TARGET& GetEditTarget(int nTarget)
{
    return kTargets[IndexOutside(nTarget, kEditTargetCount) ? kEditDefault : nTarget];
}

void ApplyEntryEdit(int nTarget, int nIndex, const cEdBlock& edit, cVector<cEdBlock>& listCopy, cEdBlock* pPlaced)
{
    Apply<BLOCK_LISTS>(nTarget, nIndex, edit, listCopy, pPlaced);
}

void ApplyEntryEdit(int nTarget, int nIndex, const cEdChara& edit, cVector<cEdChara>& listCopy, cEdChara* pPlaced)
{
    Apply<CHARA_LISTS>(nTarget, nIndex, edit, listCopy, pPlaced);
}

void ApplyEntryEdit(int nTarget, int nIndex, const cEdItem& edit, cVector<cEdItem>& listCopy, cEdItem* pPlaced)
{
    Apply<ITEM_LISTS>(nTarget, nIndex, edit, listCopy, pPlaced);
}
