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
#include "editconfig.h"
#include "entry_targets.h"
#include "graphic_draw.h"
#include "graphic_pick.h"
#include "palette.h"
#include "project_paths.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Page 1's condition list: its keys and pop-up menu (cut, copy, paste, add, insert, clear, delete).
constexpr WORD kCondAccelTable = 108;
constexpr WORD kCondMenu = 115;
constexpr WORD kCondAccelIds[] = {40009, 40001, 40007, 0, 0, 0, 40032};
constexpr WORD kCondMenuIds[] = {40038, 40039, 40040, 0, 0, 0, 40043};
constexpr WORD kCondInsert = 1041;
constexpr WORD kCondEdit = 1042;
constexpr WORD kCondDelete = 1043;
constexpr WORD kCondList = 1044;

template <class T, class G>
void AddEdit(cVector<G>& groups, WORD wId, T* pValue, T nMin, T nMax, WORD wSpin)
{
    groups.emplace_back();
    groups.back().m_Param.Set(wId, pValue, nMin, nMax, wSpin, static_cast<T>(1));
}

template <class T>
void AddCombo(cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, WORD wId, T* pValue, const cVector<cString>& table, int nOffset)
{
    groups.emplace_back();
    groups.back().m_Param.SetTable(wId, pValue, table.data(), nOffset);
}

template <class T>
void AddComboItems(cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, WORD wId, T* pValue, cVector<cString>& items, int nOffset)
{
    groups.emplace_back();
    groups.back().m_Param.SetVector(wId, pValue, &items, nOffset);
}

void AddCheck(cVector<cCtrlGroup<cCtrlCheck<BYTE>>>& groups, WORD wId, BYTE* pValue)
{
    groups.emplace_back();
    groups.back().m_Param.Set(wId, pValue);
}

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
        m_Edit.m_vFlow = state.m_lpEditChara->m_vFlow;
    }
    if (state.m_nEditOwner == kEditStagePalette) m_vList = g_Stage.m_vPltChara;
    else if (state.m_nEditOwner == kEditCommonPalette) m_vList = g_CommonPalette.m_vChara;
    FillInheritItems();
}

void cCharaPage1::FillInheritItems()
{
    if (m_Edit.m_nInheritSrc == kInheritFromStage) MakeCharaComboItems(m_vInheritItems, g_Stage.m_vPltChara);
    else MakeCharaComboItems(m_vInheritItems, g_CommonPalette.m_vChara);
}

void cCharaPage1::BindFields()
{
    cEdChara& e = m_Edit;
    m_vTables.resize(4);
    AddTable(m_vTables.At(0), GetEditTarget(StageEditState.m_nEditOwner).ppszInheritSources);
    AddTable(m_vTables.At(1), g_apszJudgeTypes);
    AddTable(m_vTables.At(2), g_apszCharaControls);
    AddTable(m_vTables.At(3), g_apszPlayerNumbers);
    AddCombo(m_vComboByte, 1268, &e.m_nInheritSrc, m_vTables.At(0), 0);
    AddCombo(m_vComboByte, 1255, &e.m_nCondJudge, m_vTables.At(1), 0);
    AddCombo(m_vComboByte, 1256, &e.m_nControl, m_vTables.At(2), 0);
    AddCombo(m_vComboByte, 1257, &e.m_nPlayerNo, m_vTables.At(3), 0);
    AddComboItems(m_vComboShort, 1269, &e.m_nInheritIdx, m_vInheritItems, 1);
    m_vEditStr.emplace_back();
    m_vEditStr.back().m_Param.Set(1002, &e.m_strName, 20, TRUE);
    AddCheck(m_vCheck, 1051, &e.m_bCondLatch);
    AddCheck(m_vCheck, 1052, &e.m_bFaceRight);
    AddCheck(m_vCheck, 1053, &e.m_bMirrorX);
    AddCheck(m_vCheck, 1055, &e.m_bMirrorY);
    AddEdit<BYTE>(m_vEditByte, 1259, &e.m_nCloneCount, 0, 32, 1260);
    AddEdit<BYTE>(m_vEditByte, 1261, &e.m_nForce, 0, 7, 1262);
    AddEdit<BYTE>(m_vEditByte, 1263, &e.m_nCharaId, 0, 99, 1264);
    AddEdit<short>(m_vEditShort, 1040, &e.m_nOffsetX, -640, 640, 1045);
    AddEdit<short>(m_vEditShort, 1046, &e.m_nOffsetXClone, -640, 640, 1047);
    AddEdit<short>(m_vEditShort, 1048, &e.m_nOffsetY, -640, 640, 1049);
    AddEdit<short>(m_vEditShort, 1050, &e.m_nOffsetYClone, -640, 640, 1054);
    for (WORD w : {kCondInsert, kCondEdit, kCondDelete}) {
        m_vButton.emplace_back();
        m_vButton.back().m_Param.Set(w);
    }
    m_vCondList.emplace_back();
    m_vCondList.back().m_Param.Set(kCondList, nullptr, &e.m_vCond, nullptr, TRUE, MakeCondText, FALSE, 0, 99, 0, TRUE,
                                   FALSE);
}

void cCharaPage1::OnAttached()
{
    cCtrlList<cEdCond>& list = m_vCondList.At(0).m_Ctrl;
    list.SetClip(g_vEntryCondClip);
    list.BindAccelerators(kCondAccelTable, kCondAccelIds[0], kCondAccelIds[1], kCondAccelIds[2], kCondAccelIds[3],
                              kCondAccelIds[4], kCondAccelIds[5], kCondAccelIds[6]);
        list.BindPopupMenu(kCondMenu, kCondMenuIds[0], kCondMenuIds[1], kCondMenuIds[2], kCondMenuIds[3],
                           kCondMenuIds[4], kCondMenuIds[5], kCondMenuIds[6]);
}

void cCharaPage1::PageRules()
{
    const EDIT_TARGET& target = GetEditTarget(StageEditState.m_nEditOwner);
    EnableId(1268, target.bChooseSource);
    EnableId(1269, target.bChooseSource && m_Edit.m_nInheritSrc != 0);
}

int cCharaPage1::PageCommand(WPARAM wParam)
{
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    cCtrlList<cEdCond>& list = m_vCondList.At(0).m_Ctrl;
    if (wId == 1268 && wCode == CBN_SELCHANGE) {
        CtrlsToData();
        if (m_Edit.m_nInheritSrc == kInheritNone) {
            // No source: every flag of the chara goes, those of the other pages too.
            std::fill(m_Edit.m_bbInherit.begin(), m_Edit.m_bbInherit.end(), 0);
        } else {
            FillInheritItems();
            cCtrlGroup<cCtrlCombo<short>>* pIndex = FindCtrl(m_vComboShort, 1269);
            if (pIndex) pIndex->m_Ctrl.SetItemVector(&m_vInheritItems);
            CtrlsToData();
            m_Edit.ApplyInherit();
        }
        ShowEdit();
        UpdateEnables();
        Draw();
        return 1;
    }
    if (wId == 1269 && wCode == CBN_SELCHANGE) {
        CtrlsToData();
        m_Edit.ApplyInherit();
        ShowEdit();
        UpdateEnables();
        Draw();
        return 1;
    }
    if (wId == kCondList && wCode == LBN_SELCHANGE) {
        list.OnSelChange();
        return 1;
    }
    if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) return 1;
    if (wId == kCondDelete && wCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        return 1;
    }
    // The appearance conditions take no distance conditions (context 0).
    if (wId == kCondInsert && wCode == BN_CLICKED) {
        InsertCondition(list, 0, m_pModelessList);
        return 1;
    }
    if ((wId == kCondEdit && wCode == BN_CLICKED) || (wId == kCondList && wCode == LBN_DBLCLK)) {
        EditCondition(list, 0, m_pModelessList);
        return 1;
    }
    return 0;
}

void cCharaPage1::OnReset()
{
    if (cCharaDataSheet* pSheet = Sheet()) EditConfig.m_nCharaSheetPage = pSheet->GetCurPage();
}

void cCharaPage1::OnApply()
{
    OnReset();
    CtrlsToData();
    cStageEditState& state = StageEditState;
    cEdChara* pPlaced = state.m_nEditOwner == kEditPlaced ? state.m_lpEditChara : nullptr;
    ApplyEntryEdit(state.m_nEditOwner, state.m_nSelIndex, m_Edit, m_vList, pPlaced);
}

void cCharaPage1::OnDestroy()
{
    if (!m_vCondList.empty()) g_vEntryCondClip = m_vCondList.At(0).m_Ctrl.GetClip();
}

// ---- Page 2 ----

cCharaPage2::cCharaPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cCharaEntryPage(nTemplateId, pParent, pList, 1)
{
    MakeComboItems(m_vAnimeSets, g_Database.m_vAnimeSet, nullptr, 0, 2, 1);
    MakeComboItems(m_vCharaEffects, g_Database.m_vCharaEffect, "なし", 0, 3, 0);
}

void cCharaPage2::BindFields()
{
    cEdChara& e = m_Edit;
    m_vTables.resize(9);
    AddTable(m_vTables.At(0), g_apszGraphicSets);
    AddTable(m_vTables.At(1), g_apszOffOn);
    AddTable(m_vTables.At(2), g_apszEffectModes);
    AddTable(m_vTables.At(3), g_apszMarkShows);
    AddTable(m_vTables.At(4), g_apszFlyModes);
    AddTable(m_vTables.At(5), g_apszInvincibleModes);
    AddTable(m_vTables.At(6), g_apszInvincibleColors);
    AddTable(m_vTables.At(7), g_apszScales);
    AddTable(m_vTables.At(8), g_apszSightShapes);
    AddCombo(m_vComboByte, 1254, &e.m_nGraphicSet, m_vTables.At(0), 0);
    AddCombo(m_vComboByte, 1258, &e.m_bTransparent, m_vTables.At(1), 0);
    AddCombo(m_vComboByte, 1452, &e.m_nStartEffectMode, m_vTables.At(2), 0);
    AddCombo(m_vComboByte, 1179, &e.m_nDeathEffectMode, m_vTables.At(2), 0);
    AddCombo(m_vComboByte, 1260, &e.m_nMarkShow, m_vTables.At(3), 0);
    AddCombo(m_vComboByte, 1265, &e.m_nFly, m_vTables.At(4), 0);
    AddCombo(m_vComboByte, 1261, &e.m_nInvincible, m_vTables.At(5), 0);
    AddCombo(m_vComboByte, 1271, &e.m_nInvincibleFx, m_vTables.At(6), 0);
    AddCombo(m_vComboByte, 1262, &e.m_bBlock, m_vTables.At(1), 0);
    AddCombo(m_vComboByte, 1266, &e.m_nScale, m_vTables.At(7), 1);
    AddCombo(m_vComboByte, 1267, &e.m_nSightShape, m_vTables.At(8), 0);
    AddComboItems(m_vComboShort, 1263, &e.m_nAnimeSet, m_vAnimeSets, 0);
    AddComboItems(m_vComboShort, 1270, &e.m_nStartEffect, m_vCharaEffects, 0);
    AddComboItems(m_vComboShort, 1264, &e.m_nDeathEffect, m_vCharaEffects, 0);
    AddEdit<short>(m_vEditShort, 1036, &e.m_nGraphic, 1, 119, 1037);
    AddEdit<short>(m_vEditShort, 1038, &e.m_nGraphicOffset, -999, 999, 1039);
    AddEdit<short>(m_vEditShort, 11040, &e.m_nMark, 0, 119, 1047);
    AddEdit<BYTE>(m_vEditByte, 1256, &e.m_nZ, 0, 7, 1257);
    AddEdit<BYTE>(m_vEditByte, 1268, &e.m_nSightRange, 0, 40, 1269);
    AddCheck(m_vCheck, 1186, &e.m_bStartEffectLoop);
    AddCheck(m_vCheck, 1059, &e.m_bFixFacing);
    AddCheck(m_vCheck, 1061, &e.m_bScrollSync);
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(1446);
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(1445);
    m_vBitmap.emplace_back();
    m_vBitmap.back().m_Param.Set(1070, 32, 32);
}

void cCharaPage2::PageRules()
{
    cCtrlGroup<cCtrlEditVal<short>>* pGraphic = FindCtrl(m_vEditShort, 1036);
    cCtrlGroup<cCtrlEditVal<short>>* pOffset = FindCtrl(m_vEditShort, 1038);
    if (pGraphic && pOffset && !InheritFlagSet(m_Edit, 9)) {
        const int nKind = m_Edit.m_nGraphicSet;
        const int nBmpCount = g_Database.m_vBmpCharaExc.GetSize();
        const BOOL bOffset = nKind == kSourceChara || nKind == kSourceCharaExc;
        pOffset->m_Ctrl.Enable(bOffset);
        if (nKind == kSourceChara) pOffset->m_Ctrl.SetRange(-19, 19);
        if (nKind == kSourceCharaExc) pOffset->m_Ctrl.SetRange(-239, 239);
        pGraphic->m_Ctrl.SetRange(1, static_cast<short>(nKind == kSourceCharaExc ? (nBmpCount > 1 ? nBmpCount - 1 : 1) : 119));
        EnableId(1446, nKind != kSourceCharaExc);
    }
    if (!InheritFlagSet(m_Edit, 15)) {
        EnableId(11040, m_Edit.m_nMarkShow != 0);
        EnableId(1445, m_Edit.m_nMarkShow != 0);
    }
    if (!InheritFlagSet(m_Edit, 22)) {
        const BOOL bPlayer = m_Edit.m_nControl == 0;
        EnableId(1267, bPlayer);
        EnableId(1268, bPlayer && m_Edit.m_nSightShape != 0);
    }
}

int cCharaPage2::PageCommand(WPARAM wParam)
{
    const WORD wId = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED || (wId != 1446 && wId != 1445)) return 0;
    int nResult = 0;
    const int bPicked = wId == 1446 ? PickGraphicByKind(&nResult, m_Edit.m_nGraphicSet, this, nullptr)
                                    : PickGraphic(&nResult, 4, this, nullptr);
    cCtrlGroup<cCtrlEditVal<short>>* pEdit = FindCtrl(m_vEditShort, wId == 1446 ? 1036 : 11040);
    if (bPicked && pEdit) pEdit->m_Ctrl.SetValue(static_cast<short>(nResult));
    UpdateEnables();
    Draw();
    return 1;
}

// ---- Page 3 ----

cCharaPage3::cCharaPage3(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cCharaEntryPage(nTemplateId, pParent, pList, 2)
{
    MakeComboItems(m_vEffects, g_Database.m_vEffect, "なし", 0, 2, 0);
}

void cCharaPage3::BindFields()
{
    cEdChara& e = m_Edit;
    m_vTables.resize(3);
    AddTable(m_vTables.At(0), g_apszBodyHitRanges);
    AddTable(m_vTables.At(1), g_apszActRanges);
    AddTable(m_vTables.At(2), g_apszActJudges);
    AddCombo(m_vComboByte, 1231, &e.m_nBodyHitRange, m_vTables.At(0), 0);
    AddCombo(m_vComboByte, 1257, &e.m_nActRange, m_vTables.At(1), 0);
    AddCombo(m_vComboByte, 1078, &e.m_nActJudge, m_vTables.At(2), 0);
    AddComboItems(m_vComboShort, 1230, &e.m_nBodyEffect, m_vEffects, 0);
    AddEdit<int>(m_vEditInt, 1061, &e.m_nHp, 1, 999999, 1062);
    AddEdit<int>(m_vEditInt, 1063, &e.m_nSp, 0, 999999, 1064);
    AddEdit<int>(m_vEditInt, 1065, &e.m_nBodyPower, -999999, 999999, 1066);
    AddEdit<int>(m_vEditInt, 1081, &e.m_nDefense, 0, 999999, 1082);
    AddEdit<int>(m_vEditInt, 1071, &e.m_nScore, -999999, 999999, 1072);
    AddEdit<short>(m_vEditShort, 1259, &e.m_nStopEase, 0, 200, 1260);
    AddEdit<short>(m_vEditShort, 1079, &e.m_nGroup, 0, 59, 1080);
    AddEdit<char>(m_vEditChar, 1067, reinterpret_cast<char*>(&e.m_nBodyImpact), -20, 20, 1068);
    AddEdit<BYTE>(m_vEditByte, 1069, &e.m_nImpactResist, 0, 20, 1070);
    AddCheck(m_vCheck, 1077, &e.m_bCarryItem);
    AddCheck(m_vCheck, 1180, &e.m_bGroup);
}

void cCharaPage3::PageRules()
{
    // The range and the group flag narrow the group controls of a computer chara.
    if (m_Edit.m_nControl == 0 || InheritFlagSet(m_Edit, 32) || InheritFlagSet(m_Edit, 33)) return;
    const BOOL bWholeRange = m_Edit.m_nActRange == 3;
    if (bWholeRange && m_Edit.m_bGroup) {
        m_Edit.m_bGroup = 0;
        ShowEdit();
    }
    EnableId(1180, !bWholeRange);
    EnableId(1079, !bWholeRange && m_Edit.m_bGroup != 0);
}
