// The fields and rules of the three chara settings pages.
#include <windows.h>
#include <commctrl.h>

#include "action_vocab.h"
#include "chara_page.h"
#include "chara_sheet.h"
#include "comboitems.h"
#include "command_layout.h"
#include "cond_dlg.h"
#include "cond_text.h"
#include "database.h"
#include "edit_context.h"
#include "entry_targets.h"
#include "graphic_draw.h"
#include "graphic_pick.h"
#include "palette.h"
#include "project_paths.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// A flag past the end of m_bbInherit reads as clear.
BOOL InheritFlagSet(const cEdChara& chara, int nFlag)
{
    return chara.m_bbInherit.GetSize() > nFlag && chara.m_bbInherit[static_cast<size_t>(nFlag)] != 0;
}

}  // namespace

// ---- Page 1 ----

cCharaPage1::cCharaPage1(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cCharaEntryPage(nTemplateId, pParent, pList, 0)
{
    cStageEditState& state = StageEditState;
    // A chara without flows gets its one default flow at once, in the record itself.
    if (state.m_lpEditChara && state.m_lpEditChara->m_vFlow.empty()) {
        state.m_lpEditChara->m_vFlow.emplace_back();
        // The base constructor has already copied the record into m_Edit, so the new flow is
        // copied into the edit copy as well.
        m_Edit.m_vFlow = state.m_lpEditChara->m_vFlow;
    }
    // Only the two palette owners fill the list copy; for any other owner it stays empty.
    if (state.m_nEditOwner == kEditStagePalette) m_vList = g_Stage.m_vPltChara;
    else if (state.m_nEditOwner == kEditCommonPalette) m_vList = g_CommonPalette.m_vChara;
    // Called again here, once construction has reached this class, so that this class's override
    // builds the items.
    RefillInheritItems();
}

void cCharaPage1::RefillInheritItems()
{
    // The items come from the stage palette when the inherit source is the stage, and from the
    // common palette otherwise.
    if (m_Edit.m_nInheritSrc == kInheritFromStage) MakeCharaComboItems(m_vInheritItems, g_Stage.m_vPltChara);
    else MakeCharaComboItems(m_vInheritItems, g_CommonPalette.m_vChara);
    // Before the page's window exists, only the items are rebuilt; afterwards, combo 1269 is also
    // pointed at the rebuilt vector.
    if (!m_hWnd) return;
    if (cCtrlGroup<cCtrlCombo<short>>* pIndex = FindCtrl(m_vComboShort, 1269)) pIndex->m_Ctrl.SetItemVector(&m_vInheritItems);
}

void cCharaPage1::BindPageFields()
{
    cEdChara& e = m_Edit;
    BindSourceCombos(&e.m_nInheritSrc, &e.m_nInheritIdx, m_vInheritItems);
    AddCombo(m_vComboByte, 1256, &e.m_nControl, g_apszCharaControls, 0);
    AddCombo(m_vComboByte, 1257, &e.m_nPlayerNo, g_apszPlayerNumbers, 0);
    AddCheck(1052, &e.m_bFaceRight);
    AddCheck(1053, &e.m_bMirrorX);
    AddCheck(1055, &e.m_bMirrorY);
    AddEdit<BYTE>(m_vEditByte, 1259, &e.m_nCloneCount, 0, 32, 1260);
    AddEdit<BYTE>(m_vEditByte, 1261, &e.m_nForce, 0, 7, 1262);
    AddEdit<BYTE>(m_vEditByte, 1263, &e.m_nCharaId, 0, 99, 1264);
    AddEdit<short>(m_vEditShort, 1040, &e.m_nOffsetX, -640, 640, 1045);
    AddEdit<short>(m_vEditShort, 1046, &e.m_nOffsetXClone, -640, 640, 1047);
    AddEdit<short>(m_vEditShort, 1048, &e.m_nOffsetY, -640, 640, 1049);
    AddEdit<short>(m_vEditShort, 1050, &e.m_nOffsetYClone, -640, 640, 1054);
    // The chara's appearance conditions take a pasted distance condition.
    BindNameAndConditions(&e.m_strName, &e.m_vCond, &e.m_nCondJudge, &e.m_bCondLatch, FALSE);
}

void cCharaPage1::OnReset()
{
    if (cCharaDataSheet* pSheet = Sheet()) pSheet->RememberPage();
}

void cCharaPage1::OnApply()
{
    // Remembers the sheet's current page first, as a reset does.
    OnReset();
    // The page shown stores its controls: another page handed its copy to this one when the
    // sheet left it before the apply, while this page's hidden controls may show an entry
    // stepped away from.
    if (cCharaDataSheet* pSheet = Sheet(); pSheet && pSheet->GetCurPage() == 0) CtrlsToData();
    cStageEditState& state = StageEditState;
    // pPlaced is null for the palette owners, which pass their list copy m_vList instead.
    cEdChara* pPlaced = state.m_nEditOwner == kEditPlaced ? state.m_lpEditChara : nullptr;
    ApplyEntryEdit(state.m_nEditOwner, state.m_nSelIndex, m_Edit, m_vList, pPlaced);
}

// ---- Page 2 ----

cCharaPage2::cCharaPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cCharaEntryPage(nTemplateId, pParent, pList, 1)
{
    MakeComboItems(m_vAnimeSets, g_Database.m_vAnimeSet, nullptr, 0, 2, 1);
    MakeComboItems(m_vCharaEffects, g_Database.m_vCharaEffect, "なし", 0, 3, 0);
}

void cCharaPage2::BindPageFields()
{
    cEdChara& e = m_Edit;
    AddCombo(m_vComboByte, 1254, &e.m_nGraphicSet, g_apszGraphicSets, 0);
    AddCombo(m_vComboByte, 1258, &e.m_bTransparent, g_apszOffOn, 0);
    AddCombo(m_vComboByte, 1452, &e.m_nStartEffectMode, g_apszEffectModes, 0);
    AddCombo(m_vComboByte, 1179, &e.m_nDeathEffectMode, g_apszEffectModes, 0);
    AddCombo(m_vComboByte, 1260, &e.m_nMarkShow, g_apszMarkShows, 0);
    AddCombo(m_vComboByte, 1265, &e.m_nFly, g_apszFlyModes, 0);
    AddCombo(m_vComboByte, 1261, &e.m_nInvincible, g_apszInvincibleModes, 0);
    AddCombo(m_vComboByte, 1271, &e.m_nInvincibleFx, g_apszInvincibleColors, 0);
    AddCombo(m_vComboByte, 1262, &e.m_bBlock, g_apszOffOn, 0);
    AddCombo(m_vComboByte, 1266, &e.m_nScale, g_apszScales, 1);
    AddCombo(m_vComboByte, 1267, &e.m_nSightShape, g_apszSightShapes, 0);
    AddItems(m_vComboShort, 1263, &e.m_nAnimeSet, m_vAnimeSets, 0);
    AddItems(m_vComboShort, 1270, &e.m_nStartEffect, m_vCharaEffects, 0);
    AddItems(m_vComboShort, 1264, &e.m_nDeathEffect, m_vCharaEffects, 0);
    AddEdit<short>(m_vEditShort, 1036, &e.m_nGraphic, 1, 119, 1037);
    AddEdit<short>(m_vEditShort, 1038, &e.m_nGraphicOffset, -999, 999, 1039);
    AddEdit<short>(m_vEditShort, 11040, &e.m_nMark, 0, 119, 1047);
    AddEdit<BYTE>(m_vEditByte, 1256, &e.m_nZ, 0, 7, 1257);
    AddEdit<BYTE>(m_vEditByte, 1268, &e.m_nSightRange, 0, 40, 1269);
    AddCheck(1186, &e.m_bStartEffectLoop);
    AddCheck(1059, &e.m_bFixFacing);
    AddCheck(1061, &e.m_bScrollSync);
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(1446);
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(1445);
    m_vBitmap.emplace_back();
    m_vBitmap.back().m_Param.Set(1070, 32, 32);
}

void cCharaPage2::CharaRules()
{
    cCtrlGroup<cCtrlEditVal<short>>* pGraphic = FindCtrl(m_vEditShort, 1036);
    cCtrlGroup<cCtrlEditVal<short>>* pOffset = FindCtrl(m_vEditShort, 1038);
    // Everything in this block is skipped while flag 9 is set, because its group holds 1254, 1036,
    // 1038 and button 1446, and those controls stay locked.
    if (pGraphic && pOffset && !InheritFlagSet(m_Edit, 9)) {
        const int nKind = m_Edit.m_nGraphicSet;
        const int nBmpCount = g_Database.m_vBmpCharaExc.GetSize();
        // The offset edit works only for the chara and chara-exc sources, with ranges of ±19 and
        // ±239 respectively.
        const BOOL bOffset = nKind == kSourceChara || nKind == kSourceCharaExc;
        pOffset->m_Ctrl.Enable(bOffset);
        if (nKind == kSourceChara) pOffset->m_Ctrl.SetRange(-19, 19);
        if (nKind == kSourceCharaExc) pOffset->m_Ctrl.SetRange(-239, 239);
        // For chara-exc, the graphic number runs up to one below the bitmap count: 5 bitmaps give
        // 1..4, while 0 or 1 bitmaps give 1..1. Other sources keep 1..119.
        pGraphic->m_Ctrl.SetRange(1, static_cast<short>(nKind == kSourceCharaExc ? (nBmpCount > 1 ? nBmpCount - 1 : 1) : 119));
        EnableId(1446, nKind != kSourceCharaExc);
    }
    // Flag 15's group holds mark edit 11040 and button 1445; these are enabled only while
    // m_nMarkShow is non-zero.
    if (!InheritFlagSet(m_Edit, 15)) {
        EnableId(11040, m_Edit.m_nMarkShow != 0);
        EnableId(1445, m_Edit.m_nMarkShow != 0);
    }
    // Sight shape needs m_nControl 0; sight range needs that and also a non-zero shape.
    if (!InheritFlagSet(m_Edit, 22)) {
        const BOOL bPlayer = m_Edit.m_nControl == 0;
        EnableId(1267, bPlayer);
        EnableId(1268, bPlayer && m_Edit.m_nSightShape != 0);
    }
}

// ---- Page 3 ----

cCharaPage3::cCharaPage3(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cCharaEntryPage(nTemplateId, pParent, pList, 2)
{
    MakeComboItems(m_vEffects, g_Database.m_vEffect, "なし", 0, 2, 0);
}

void cCharaPage3::BindPageFields()
{
    cEdChara& e = m_Edit;
    AddCombo(m_vComboByte, 1231, &e.m_nBodyHitRange, g_apszBodyHitRanges, 0);
    AddCombo(m_vComboByte, 1257, &e.m_nActRange, g_apszActRanges, 0);
    AddCombo(m_vComboByte, 1078, &e.m_nActJudge, g_apszActJudges, 0);
    AddItems(m_vComboShort, 1230, &e.m_nBodyEffect, m_vEffects, 0);
    AddEdit<int>(m_vEditInt, 1061, &e.m_nHp, 1, 999999, 1062);
    AddEdit<int>(m_vEditInt, 1063, &e.m_nSp, 0, 999999, 1064);
    AddEdit<int>(m_vEditInt, 1065, &e.m_nBodyPower, -999999, 999999, 1066);
    AddEdit<int>(m_vEditInt, 1081, &e.m_nDefense, 0, 999999, 1082);
    AddEdit<int>(m_vEditInt, 1071, &e.m_nScore, -999999, 999999, 1072);
    AddEdit<short>(m_vEditShort, 1259, &e.m_nStopEase, 0, 200, 1260);
    AddEdit<short>(m_vEditShort, 1079, &e.m_nGroup, 0, 59, 1080);
    // The field is bound through a char pointer, so the edit reads and writes its byte as signed,
    // within -20..20.
    AddEdit<char>(m_vEditChar, 1067, reinterpret_cast<char*>(&e.m_nBodyImpact), -20, 20, 1068);
    AddEdit<BYTE>(m_vEditByte, 1069, &e.m_nImpactResist, 0, 20, 1070);
    AddCheck(1077, &e.m_bCarryItem);
    AddCheck(1180, &e.m_bGroup);
}

void cCharaPage3::CharaRules()
{
    // The range and the group flag narrow the group controls of a computer chara.
    if (m_Edit.m_nControl == 0 || InheritFlagSet(m_Edit, 32) || InheritFlagSet(m_Edit, 33)) return;
    const BOOL bWholeRange = m_Edit.m_nActRange == 3;
    // Action range 3 cannot keep the group flag: the flag is cleared in m_Edit and ShowEdit is
    // called. Example: range 3 with the group set ends with the group at 0 and both 1180 and 1079
    // disabled. Range 1 with the group set enables both.
    if (bWholeRange && m_Edit.m_bGroup) {
        m_Edit.m_bGroup = 0;
        ShowEdit();
    }
    EnableId(1180, !bWholeRange);
    EnableId(1079, !bWholeRange && m_Edit.m_bGroup != 0);
}
