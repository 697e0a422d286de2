/*
 * Runs the condition editor. InsertCondition and EditCondition open cConditionDlg on a list's
 * current condition, and its type buttons set the condition's type byte and hand over to RunPage.
 * RunPage creates the matching cConditionPage subclass, runs it modally and deletes it, and the
 * dialog ends with the page's result. The pages share the cConditionPage base, which copies the
 * record into m_Edit, binds controls to that copy through the Add helpers and writes it back only
 * on OK. After initialisation, every change of a bound control goes through OnCommand to either
 * OnButton or OnValueChange.
 */
#include "cond_dlg.h"

#include <algorithm>

#include "action_vocab.h"
#include "comboitems.h"
#include "cond_dlg_ids.h"
#include "edit_context.h"
#include "editor_records.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "variable_rename.h"
#include "worldmap.h"

namespace {

// kOk and kCancel are the pages' own OK and Cancel ids, which the base page constructor adds to
// every page's button list.
enum : WORD { kOk = 1000, kCancel = 1001, kDistanceButton = 1273 };

// Button and page template of each condition type (row 0 stands for no type).
struct COND_TYPE_ROW {
    WORD wButton;
    WORD wTemplate;
};
// Indexed by type, so row n holds type n's button and page template. IsCondType keeps
// OnInitDialog, OnCommand's callers and RunPage inside rows 1 .. kCondTypeCount.
const COND_TYPE_ROW kCondTypes[kCondTypeCount + 1] = {
    {0, 0},
    {1267, IDD_COMMON_VAR_COND},
    {1268, IDD_STAGE_VAR_COND},
    {1269, IDD_CHARA_VAR_COND},
    {1270, IDD_STATUS_COND},
    {1271, IDD_STATUS_COND2},
    {1272, IDD_STATUS_COND3},
    {kDistanceButton, IDD_DISTANCE_COND},
};

BOOL IsCondType(int nType)
{
    return nType >= 1 && nType <= kCondTypeCount;
}

constexpr int kValueLimit = 999999;

// Passed by address to the list helpers for both insert and edit, so the two share one slot for
// the open condition dialog.
cDlg* s_pCondDlg = nullptr;

}  // namespace

int InsertCondition(cCtrlList<cEdCond>& list, int nContext, cModelessList* pModeless)
{
    return list.InsertAndEditCurrent<cConditionDlg>(&s_pCondDlg, IDD_CONDITION, nContext, pModeless);
}

int EditCondition(cCtrlList<cEdCond>& list, int nContext, cModelessList* pModeless)
{
    return list.EditCurrent<cConditionDlg>(&s_pCondDlg, IDD_CONDITION, nContext, pModeless);
}

void FillOwnerItems(cVector<cString>& items, BOOL bWithSystem)
{
    items.clear();
    const char* const* ppszOwners = CondOwnerWords();
    // With bWithSystem this takes the first three owner words, else the first two. The system
    // owner is the third, index 2, which is the kSystemOwner of the state and status pages.
    for (int i = 0; i < (bWithSystem ? 3 : 2); ++i) items.push_back(cString(ppszOwners[i]));
}

// ---- the condition dialog

cConditionDlg::cConditionDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                             cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cDlg(nTemplateId, pParent, nKind, pList, pOwner, nOwnerParam), m_Request(*pRequest), m_pOwnerList(pOwner)
{
    // One button group per type 1 .. kCondTypeCount, in type order; row 0 of the table has no
    // button.
    for (int nType = 1; nType <= kCondTypeCount; ++nType) {
        m_vButton.emplace_back();
        m_vButton.back().m_Param.Set(kCondTypes[nType].wButton);
    }
}

void cConditionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vButton);
    // Entry nType - 1 of g_apszCondKinds captions the button of type nType.
    for (int nType = 1; nType <= kCondTypeCount; ++nType)
        SetDlgItemTextA(m_hWnd, kCondTypes[nType].wButton, g_apszCondKinds[nType - 1]);
    // Distance conditions belong to the action-flow page's lists (and to the chara layer).
    if (m_Request.nContext == 0 && StageEditState.m_nLayer != kLayerCharas)
        EnableWindow(GetDlgItem(m_hWnd, kDistanceButton), FALSE);
    DataToCtrls();
    // An existing condition opens its page before the dialog shows; a type that no page
    // has (a damaged file) shows the buttons instead.
    const int nType = static_cast<cEdCond*>(m_Request.pRecord)->m_nKind;
    // The simulated click goes through OnCommand, which runs the page modally and ends this
    // dialog, all inside OnInitDialog; m_bReady is set only afterwards.
    if (!m_Request.bNew && IsCondType(nType))
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(kCondTypes[nType].wButton, BN_CLICKED), 0);
    m_bReady = 1;
}

void cConditionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    // Cancel and the close box end with 0, which becomes the dialog's result.
    if (wId == IDCANCEL) {
        End(0);
        return;
    }
    if (HIWORD(wParam) != BN_CLICKED) return;
    // The type is stored in the record before the page runs, so the page's constructor, which
    // copies the record, sees the new type. The page's result then ends the dialog.
    for (int nType = 1; nType <= kCondTypeCount; ++nType) {
        if (kCondTypes[nType].wButton != wId) continue;
        static_cast<cEdCond*>(m_Request.pRecord)->m_nKind = static_cast<BYTE>(nType);
        End(RunPage(nType));
        return;
    }
}

LRESULT cConditionDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return cDlg::WndProc(hWnd, uMsg, wParam, lParam);
}

int cConditionDlg::RunPage(int nType)
{
    if (!IsCondType(nType)) return 0;
    // Without any open entry sheet no page is made and 1 is returned, so only the type change made
    // by OnCommand stays in the record.
    if (!g_lpBlockSheet && !g_lpCharaSheet && !g_lpItemSheet) return 1;
    const UINT nTemplate = kCondTypes[nType].wTemplate;
    cConditionPage* pPage = nullptr;
    // The three variable types share cVarCondPage, which tells them apart by template. Only the
    // distance type reaches default, since IsCondType limits nType to 1 .. 7.
    switch (nType) {
    case kCondCommonVar:
    case kCondStageVar:
    case kCondCharaVar:
        pPage = new cVarCondPage(nTemplate, this, kWndDialog, &m_Request, m_pModelessList, m_pOwnerList, 1);
        break;
    case kCondStatus:
        pPage = new cStatusCondPage(nTemplate, this, kWndDialog, &m_Request, m_pModelessList, m_pOwnerList, 1);
        break;
    case kCondStatus2:
        pPage = new cStatusCond2Page(nTemplate, this, kWndDialog, &m_Request, m_pModelessList, m_pOwnerList, 1);
        break;
    case kCondStatus3:
        pPage = new cStatusCond3Page(nTemplate, this, kWndDialog, &m_Request, m_pModelessList, m_pOwnerList, 1);
        break;
    default:
        pPage = new cDistanceCondPage(nTemplate, this, kWndDialog, &m_Request, m_pModelessList, m_pOwnerList, 1);
        break;
    }
    // The page is modal, so it is deleted as soon as it closes. Its result is IDOK on OK and 0 on
    // cancel or close.
    const int nResult = pPage->DoModal(0);
    delete pPage;
    return nResult;
}

// ---- the base of the pages

cConditionPage::cConditionPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                               cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cDlg(nTemplateId, pParent, nKind, pList, pOwner, nOwnerParam),
      m_Request(*pRequest),
      m_Edit(*static_cast<const cEdCond*>(pRequest->pRecord))
{
    // The item tables live as long as the page: reserved so that adding one moves none.
    m_vTables.reserve(8);
    // OK and Cancel are the first two entries of m_vButton, so a subclass's own buttons follow
    // them.
    AddButton(kOk);
    AddButton(kCancel);
}

void cConditionPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    // Every control group is wired to its window before DataToCtrls fills it from m_Edit. OnShown
    // may then refill lists from those values, and UpdateCtrls applies the enable rule once before
    // m_bReady lets changes through.
    InitCtrlGroups(m_vValue);
    InitCtrlGroups(m_vByteCombo);
    InitCtrlGroups(m_vShortCombo);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    DataToCtrls();
    OnShown();
    UpdateCtrls();
    m_bReady = 1;
}

void cConditionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    if (wId == kOk && HIWORD(wParam) == BN_CLICKED) {
        // Stores the controls into m_Edit, then copies the whole edit copy over the record; Cancel
        // never touches the record.
        CtrlsToData();
        *static_cast<cEdCond*>(m_Request.pRecord) = m_Edit;
        End(IDOK);
        return;
    }
    if (wId == kCancel || wId == IDCANCEL) {
        End(0);
        return;
    }
    // Notifications sent while the page initialises are ignored.
    if (!m_bReady) return;
    const WORD wChanged = GetChangedCtrlId(wParam);
    if (!wChanged) return;
    // A value change is told from a click by the page's own button list (FindCtrl would
    // report every other control as missing, which ends the Editor).
    const BOOL bButton = std::any_of(m_vButton.begin(), m_vButton.end(),
                                     [wChanged](cCtrlGroup<cCtrlButton>& b) { return b.m_Ctrl.GetId() == wChanged; });
    if (bButton) OnButton(wChanged);
    else OnValueChange(wChanged);
}

LRESULT cConditionPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return cDlg::WndProc(hWnd, uMsg, wParam, lParam);
}

void cConditionPage::AddCombo(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& groups, WORD wId, BYTE* pValue,
                              const cVector<cString>& table)
{
    // The group keeps only the table's data pointer, so the table must live as long as the page;
    // Table makes such a table.
    groups.emplace_back();
    groups.back().m_Param.SetTable(wId, pValue, table.data(), 0);
}

void cConditionPage::AddItems(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& groups, WORD wId, BYTE* pValue,
                              cVector<cString>* pItems, int nOffset)
{
    groups.emplace_back();
    // Unlike AddCombo, the group keeps a pointer to the vector, so a rebuilt vector passed again
    // to SetItemVector changes the list. nOffset is the stored value of item 0.
    groups.back().m_Param.SetVector(wId, pValue, pItems, nOffset);
}

void cConditionPage::AddItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, short* pValue,
                              cVector<cString>* pItems, int nOffset)
{
    groups.emplace_back();
    groups.back().m_Param.SetVector(wId, pValue, pItems, nOffset);
}

void cConditionPage::AddValue(WORD wId, int* pValue, int nMin, int nMax, WORD wSpin)
{
    m_vValue.emplace_back();
    m_vValue.back().m_Param.Set(wId, pValue, nMin, nMax, wSpin, 1);
}

void cConditionPage::AddButton(WORD wId)
{
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(wId);
}

const cVector<cString>& cConditionPage::Table(const char* const* ppszItems)
{
    // Each call adds a new table, even for a string table used before. The reserve of eight covers
    // the pages here; the status page makes the most, five.
    m_vTables.emplace_back();
    MakeTextTable(m_vTables.back(), ppszItems);
    return m_vTables.back();
}

int cConditionPage::ComboData(WORD wId)
{
    // Searches the byte combos, then the short combos. An id in neither is reported and gives -1,
    // which the pages' owner range checks reject.
    for (auto& group : m_vByteCombo)
        if (group.m_Ctrl.GetId() == wId) return group.m_Ctrl.GetCurData();
    for (auto& group : m_vShortCombo)
        if (group.m_Ctrl.GetId() == wId) return group.m_Ctrl.GetCurData();
    ReportMissingCtrl(wId);
    return -1;
}

cCtrlCombo<BYTE>& cConditionPage::ByteCombo(WORD wId)
{
    // An id with no group yields one static blank combo shared by all pages, so calls on it reach
    // no control of this page.
    static cCtrlCombo<BYTE> s_None;
    auto* pGroup = FindCtrl(m_vByteCombo, wId);
    return pGroup ? pGroup->m_Ctrl : s_None;
}

cCtrlCombo<short>& cConditionPage::ShortCombo(WORD wId)
{
    static cCtrlCombo<short> s_None;
    auto* pGroup = FindCtrl(m_vShortCombo, wId);
    return pGroup ? pGroup->m_Ctrl : s_None;
}

cCtrlEditVal<int>& cConditionPage::ValueEdit(WORD wId)
{
    static cCtrlEditVal<int> s_None;
    auto* pGroup = FindCtrl(m_vValue, wId);
    return pGroup ? pGroup->m_Ctrl : s_None;
}

void cConditionPage::EnableId(WORD wId, BOOL bEnable)
{
    // Goes through every control of the dialog, not only the bound groups, and sets each one that
    // carries the id.
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) pCtrl->Enable(bEnable);
}

// ---- the variable pages

cVarCondPage::cVarCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                           cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cConditionPage(nTemplateId, pParent, nKind, pRequest, pList, pOwner, nOwnerParam)
{
    cEdCond& c = Cond();
    // A new variable condition starts at variable 1. 1429 is the variable combo used when the
    // template is neither the common nor the stage one.
    if (IsNew()) c.m_nVar = 1;
    WORD wVarCombo = 1429;
    if (nTemplateId == IDD_COMMON_VAR_COND) {
        m_nClass = 0;
        wVarCombo = 1045;
        MakeValComboItems(m_vVarItems, g_vValInfo);
    } else if (nTemplateId == IDD_STAGE_VAR_COND) {
        m_nClass = 1;
        wVarCombo = 1049;
        MakeValComboItems(m_vVarItems, g_Stage.m_vValInfo);
    } else {
        m_nClass = 2;
        for (int i = 0; i < 8; ++i) m_vVarItems.push_back(cString(g_apszCharaVariables[i]));
    }
    // The variable combo is the page's only short combo, which OnButton reaches as At(0).
    AddItems(m_vShortCombo, wVarCombo, &c.m_nVar, &m_vVarItems, 1);
    AddValue(1046, &c.m_nValue, -kValueLimit, kValueLimit, 1047);
    AddCombo(m_vByteCombo, 1048, &c.m_nCompare, Table(g_apszWorldComparisons));
    // Only common and stage variables can be renamed. This button is last in m_vButton, after OK
    // and Cancel, which OnButton relies on.
    if (m_nClass != 2) AddButton(1050);
}

void cVarCondPage::OnButton(WORD wId)
{
    if (wId != 1050) return;
    cCtrlCombo<short>& combo = m_vShortCombo.At(0).m_Ctrl;
    // The common names are saved at once; stage names go with the stage.
    if (RenameVariable(this, m_pModelessList, &m_vButton.back().m_Ctrl, m_nClass, combo.GetCurData(),
                       m_nClass == 0) != IDOK)
        return;
    // Rebuilds the item list from the renamed names and reattaches it so the combo shows the new
    // name.
    MakeValComboItems(m_vVarItems, m_nClass == 0 ? g_vValInfo : g_Stage.m_vValInfo);
    combo.SetItemVector(&m_vVarItems);
}
