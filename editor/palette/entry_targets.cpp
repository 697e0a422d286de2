#include "entry_targets.h"

#include "editor_globals.h"
#include "editor_records.h"
#include "list_index.h"
#include "palette.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"

namespace {

const char* const kSourcesPlaced[] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const kSourcesStagePalette[] = {"継承しない", "コモンパレット", ""};
const char* const kSourcesNone[] = {"継承しない", ""};

const EDIT_TARGET kTargets[kEditTargetCount] = {
    {kSourcesPlaced, TRUE, FALSE, TRUE},
    {kSourcesStagePalette, TRUE, TRUE, FALSE},
    {kSourcesNone, FALSE, TRUE, FALSE},
    {kSourcesNone, FALSE, FALSE, TRUE},
};

void StoreIntoList(cVector<cEdChara>& listCopy, int nIndex, const cEdChara& edit)
{
    if (!IndexOutside(nIndex, listCopy.size())) listCopy[static_cast<size_t>(nIndex)] = edit;
}

}  // namespace

const EDIT_TARGET& GetEditTarget(int nTarget)
{
    return kTargets[IndexOutside(nTarget, kEditTargetCount) ? kEditDefault : nTarget];
}

void ApplyCharaEdit(int nTarget, int nIndex, const cEdChara& edit, cVector<cEdChara>& listCopy, cEdChara* pPlaced)
{
    switch (nTarget) {
    case kEditPlaced:
        if (!pPlaced) return;
        if (g_pStageEditWnd) g_pStageEditWnd->PushUndo(kUndoCharas);
        else StageEditState.PushUndo(g_Stage, kUndoCharas);
        *pPlaced = edit;
        StageEditState.m_bStageChanged = 1;
        break;
    case kEditStagePalette:
        StoreIntoList(listCopy, nIndex, edit);
        g_Stage.m_vPltChara = listCopy;
        g_Stage.ApplyStageInheritCharas();
        StageEditState.m_bStageChanged = 1;
        break;
    case kEditCommonPalette:
        StoreIntoList(listCopy, nIndex, edit);
        g_CommonPalette.m_vChara = listCopy;
        g_Stage.ApplyInheritCharas();
        StageEditState.m_bCommonChanged = 1;
        break;
    case kEditDefault: g_PrjOption.m_DefaultChara = edit; break;
    default: break;
    }
}
