// The status condition page: [status or variable] が [constant, random range, status or
// variable] [comparison], with the comparison range and "％で指定" of the left status.
#include "action_vocab.h"
#include "comboitems.h"
#include "command_layout.h"
#include "cond_dlg.h"
#include "editor_records.h"
#include "stage.h"
#include "variable_rename.h"
#include "worldmap.h"

namespace {

enum : WORD {
    kLeftKind = 11175,
    kLeftOwner = 1400,
    kLeftItem = 1401,
    kLeftClass = 11176,
    kLeftVar = 1402,
    kLeftRename = 1405,
    kCompare = 1407,
    kRightKind = 11177,
    kValue = 1403,
    kRandMin = 1048,
    kRandMax = 1054,
    kRightOwner = 11178,
    kRightItem = 1176,
    kRightClass = 11179,
    kRightVar = 1051,
    kRightRename = 1052,
    kPercent = 1175,
};

// Operand kinds of the right side and owners.
enum : int { kConstant = 0, kRandom = 1, kStatus = 2, kVariable = 3 };
// Owner row 2 is the system, as with FillOwnerItems and bWithSystem.
constexpr int kSystemOwner = 2;
constexpr int kValueLimit = 999999;

void StateNames(cVector<cString>& items, const STATE_ROW* pRows, int nCount)
{
    // Takes the label of each of the first nCount rows, so item i matches table row i, as
    // StatusRow expects.
    for (int i = 0; i < nCount; ++i) items.push_back(cString(pRows[i].pszLabel));
}

// The row of the left status; null for a row outside its table.
const STATE_ROW* StatusRow(int nOwner, int nRow)
{
    // Owner 2 uses the system table and any other owner the chara table. A negative row, such as
    // the -1 of a missing combo, gives null.
    if (nOwner == kSystemOwner) return nRow >= 0 && nRow < kSystemStateCount ? &g_aSystemStates[nRow] : nullptr;
    return nRow >= 0 && nRow < kCharaStateCount ? &g_aCharaStates[nRow] : nullptr;
}

}  // namespace

// The left kind combo has status at 0 and variable at 1. The right kind combo has them at kStatus
// and kVariable, after the constant and random kinds.
const cStatusCondPage::SIDE cStatusCondPage::kLeft = {kLeftKind, kLeftOwner, kLeftItem, kLeftClass,
                                                      kLeftVar,  kLeftRename, 0,         1};
const cStatusCondPage::SIDE cStatusCondPage::kRight = {kRightKind, kRightOwner, kRightItem, kRightClass,
                                                       kRightVar,  kRightRename, kStatus,   kVariable};

cStatusCondPage::cStatusCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                                 cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cConditionPage(nTemplateId, pParent, nKind, pRequest, pList, pOwner, nOwnerParam)
{
    cEdCond& c = Cond();
    // A new condition starts both variable combos at variable 1.
    if (IsNew()) {
        c.m_nVar = 1;
        c.m_nRightVar = 1;
    }
    FillOwnerItems(m_vOwners, TRUE);
    MakeValComboItems(m_vCommonVars, g_vValInfo);
    MakeValComboItems(m_vStageVars, g_Stage.m_vValInfo);
    StateNames(m_vCharaStates, g_aCharaStates, kCharaStateCount);
    StateNames(m_vSystemStates, g_aSystemStates, kSystemStateCount);
    for (int i = 0; i < 8; ++i) m_vCharaVars.push_back(cString(g_apszCharaVariables[i]));

    // The lists chosen here follow the stored values; OnShown and UpdateCtrls later follow what
    // the controls show.
    auto statesOf = [this](int nOwner) { return nOwner == kSystemOwner ? &m_vSystemStates : &m_vCharaStates; };
    // Status row 0 stands for the chara variables. Otherwise class 1 takes the stage variables and
    // any other class the common ones.
    auto varsOf = [this](int nKind, int nStatusKind, int nItem, int nClass) {
        if (nKind == nStatusKind && nItem == 0) return &m_vCharaVars;
        return nClass == 1 ? &m_vStageVars : &m_vCommonVars;
    };
    AddCombo(m_vByteCombo, kLeftKind, &c.m_nLeftType, Table(g_apszStatusSides));
    AddItems(m_vByteCombo, kLeftOwner, &c.m_nLeftWhose, &m_vOwners, 0);
    AddItems(m_vByteCombo, kLeftItem, &c.m_nLeftState, statesOf(c.m_nLeftWhose), 0);
    AddCombo(m_vByteCombo, kLeftClass, &c.m_nLeftVarClass, Table(g_apszVarClasses));
    // The left side passes 0 as its status kind and the right side passes kStatus, matching kLeft
    // and kRight.
    AddItems(m_vShortCombo, kLeftVar, &c.m_nVar, varsOf(c.m_nLeftType, 0, c.m_nLeftState, c.m_nLeftVarClass), 1);
    AddCombo(m_vByteCombo, kCompare, &c.m_nCompare, Table(g_apszWorldComparisons));
    AddCombo(m_vByteCombo, kRightKind, &c.m_nRightType, Table(g_apszRightSideTypes));
    AddValue(kValue, &c.m_nValue, -kValueLimit, kValueLimit, 1404);
    AddValue(kRandMin, &c.m_nRandMin, -kValueLimit, kValueLimit, 1053);
    AddValue(kRandMax, &c.m_nRandMax, -kValueLimit, kValueLimit, 1055);
    AddItems(m_vByteCombo, kRightOwner, &c.m_nRightWhose, &m_vOwners, 0);
    AddItems(m_vByteCombo, kRightItem, &c.m_nRightState, statesOf(c.m_nRightWhose), 0);
    AddCombo(m_vByteCombo, kRightClass, &c.m_nRightVarClass, Table(g_apszVarClasses));
    AddItems(m_vShortCombo, kRightVar, &c.m_nRightVar,
             varsOf(c.m_nRightType, kStatus, c.m_nRightState, c.m_nRightVarClass), 1);
    m_vCheck.emplace_back();
    m_vCheck.back().m_Param.Set(kPercent, &c.m_bPercent);
    AddButton(kLeftRename);
    AddButton(kRightRename);
}

void cStatusCondPage::OnShown()
{
    // Runs after DataToCtrls, so the kind, owner and item combos already show the stored
    // condition.
    OnItemChange(kLeft);
    OnItemChange(kRight);
}

void cStatusCondPage::OnValueChange(WORD wId)
{
    // An item change may switch the variable list and, on the left, the operand ranges; other
    // changes run the whole enable rule.
    if (wId == kLeftItem) OnItemChange(kLeft);
    else if (wId == kRightItem) OnItemChange(kRight);
    else UpdateCtrls();
}

void cStatusCondPage::OnButton(WORD wId)
{
    if (wId == kLeftRename) Rename(kLeft);
    else if (wId == kRightRename) Rename(kRight);
}

void cStatusCondPage::OnItemChange(const SIDE& side)
{
    // Only a side whose kind is status has an item to react to.
    if (ComboData(side.wKind) != side.nStatusKind) return;
    const int nRow = ComboData(side.wItem);
    UpdateVarCombo(side);
    if (&side != &kLeft) return;
    // The left status decides the range of the operands and whether ％ may be given.
    const STATE_ROW* pRow = StatusRow(ComboData(kLeftOwner), nRow);
    if (!pRow) return;
    const int nRightKind = ComboData(kRightKind);
    // Only the edits of the chosen right kind get the status row's range. The others keep theirs
    // until the row is chosen again with that kind.
    if (nRightKind == kConstant) {
        ValueEdit(kValue).SetRange(pRow->nOperandMin, pRow->nOperandMax);
    } else if (nRightKind == kRandom) {
        ValueEdit(kRandMin).SetRange(pRow->nOperandMin, pRow->nOperandMax);
        ValueEdit(kRandMax).SetRange(pRow->nOperandMin, pRow->nOperandMax);
    }
    cCtrlCheck<BYTE>& percent = m_vCheck.At(0).m_Ctrl;
    // ％ is allowed only for a status with a maximum; otherwise the box is also cleared so the
    // condition keeps no hidden ％.
    percent.Enable(pRow->bHasMax);
    if (!pRow->bHasMax) percent.SetCheck(BST_UNCHECKED);
    // Once the page is ready, each value edit's OnChange runs after the range change; during
    // initialisation the edits stay as DataToCtrls filled them.
    if (IsReady())
        for (WORD wId : {kValue, kRandMin, kRandMax}) ValueEdit(wId).OnChange();
}

void cStatusCondPage::UpdateCtrls()
{
    const BOOL bLeftStatus = ComboData(kLeftKind) == 0;
    // The left enables change only for kinds 0 and 1. The later UpdateVarCombo(kLeft) has the last
    // word on kLeftVar and kLeftRename, so status row 0 enables the variable combo although the
    // kind is status.
    if (ComboData(kLeftKind) == 0 || ComboData(kLeftKind) == 1) {
        EnableId(kLeftOwner, bLeftStatus);
        EnableId(kLeftItem, bLeftStatus);
        EnableId(kLeftClass, !bLeftStatus);
        EnableId(kLeftVar, !bLeftStatus);
        EnableId(kLeftRename, !bLeftStatus);
    }
    UpdateVarCombo(kLeft);
    // The item lists follow the owner combos, with the system table for owner 2.
    FillStatusItems(kLeft);
    FillStatusItems(kRight);
    // Which operand the right side takes: the constant, the range, a status or a variable.
    const int nRightKind = ComboData(kRightKind);
    // The right variable combo and its rename button are left to UpdateVarCombo(kRight).
    if (nRightKind >= kConstant && nRightKind <= kVariable) {
        EnableId(kValue, nRightKind == kConstant);
        EnableId(kRandMin, nRightKind == kRandom);
        EnableId(kRandMax, nRightKind == kRandom);
        EnableId(kRightOwner, nRightKind == kStatus);
        EnableId(kRightItem, nRightKind == kStatus);
        EnableId(kRightClass, nRightKind == kVariable);
    }
    UpdateVarCombo(kRight);
}

void cStatusCondPage::FillStatusItems(const SIDE& side)
{
    const int nOwner = ComboData(side.wOwner);
    if (nOwner < 0 || nOwner > kSystemOwner) return;
    ByteCombo(side.wItem).SetItemVector(nOwner == kSystemOwner ? &m_vSystemStates : &m_vCharaStates);
}

void cStatusCondPage::UpdateVarCombo(const SIDE& side)
{
    const int nKind = ComboData(side.wKind);
    cCtrlCombo<short>& combo = ShortCombo(side.wVar);
    // Example: left kind 0, a chara owner and row 0 give the chara variables; left kind 1 gives
    // common or stage variables by class.
    if (nKind == side.nStatusKind && ComboData(side.wOwner) != kSystemOwner && ComboData(side.wItem) == 0) {
        // The status "キャラ変数" names one of the eight character variables.
        EnableId(side.wRename, FALSE);
        EnableId(side.wVar, TRUE);
        combo.SetItemVector(&m_vCharaVars);
    } else if (nKind == side.nVarKind) {
        EnableId(side.wVar, TRUE);
        EnableId(side.wRename, TRUE);
        const int nClass = ComboData(side.wClass);
        // A class other than 0 or 1 leaves the list as it is.
        if (nClass == 0) combo.SetItemVector(&m_vCommonVars);
        else if (nClass == 1) combo.SetItemVector(&m_vStageVars);
    } else {
        EnableId(side.wVar, FALSE);
        EnableId(side.wRename, FALSE);
    }
}

void cStatusCondPage::Rename(const SIDE& side)
{
    // The rename acts on the variable the combo shows, in the class its class combo shows; a
    // missing rename button passes a null owner.
    const int nClass = ComboData(side.wClass);
    cCtrlCombo<short>& combo = ShortCombo(side.wVar);
    cCtrlGroup<cCtrlButton>* pButton = FindCtrl(m_vButton, side.wRename);
    // This page writes no file: the common names are saved when the Editor ends.
    if (RenameVariable(this, m_pModelessList, pButton ? &pButton->m_Ctrl : nullptr, nClass, combo.GetCurData(),
                       FALSE) != IDOK)
        return;
    // Any class other than 0 rebuilds the stage list. The rebuilt list is reattached so the new
    // name shows.
    cVector<cString>& items = nClass == 0 ? m_vCommonVars : m_vStageVars;
    MakeValComboItems(items, nClass == 0 ? g_vValInfo : g_Stage.m_vValInfo);
    combo.SetItemVector(&items);
}
