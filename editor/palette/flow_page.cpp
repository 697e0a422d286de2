/*
 * Edits a chara's flows: the flow list plus the conditions, key conditions, commands and settings
 * of the selected flow. It runs either as a chara sheet page working on a copy of the chara,
 * stepping through the sheet's list copy, or as a modal flow-list dialog that writes
 * g_FlowEditData.pFlows on OK. m_Chara.m_vFlow is the flow list's source, m_vFlows its working
 * list, and m_Flow the selected flow that the other lists and controls edit. StoreFlow writes
 * m_Flow back into the working list after each change. g_FlowEditData.pPage points at the newest
 * page and is cleared by its destructor only if it still points there.
 */
#include "flow_page.h"

#include <windows.h>
#include <commctrl.h>

#include <new>

#include "action_vocab.h"
#include "chara_sheet_ids.h"
#include "chara_inherit.h"
#include "chara_sheet.h"
#include "cmd_palette.h"
#include "cmd_text.h"
#include "comboitems.h"
#include "cond_dlg.h"
#include "cond_dlg_ids.h"
#include "cond_text.h"
#include "edit_context.h"
#include "entry_step.h"
#include "entry_targets.h"
#include "flow_rows.h"
#include "graphic_draw.h"
#include "key_cond_dlg.h"
#include "msgbox.h"
#include "stage_edit_state.h"

namespace {

// The page's control ids. Ids not bound as controls, such as the insert and delete buttons, are
// enabled through GetDlgItem by EnableId.
enum : WORD {
    kInheritBox = 1024,
    kPrevButton = 1021,
    kNextButton = 1022,
    kNoLabel = 1023,
    kPreview = 1060,
    kFlowList = 1082,
    kFlowInsert = 1066,
    kFlowDelete = 1067,
    kCondList = IDC_FLOW_COND_LIST,
    kCondDelete = 1085,
    kKeyList = IDC_FLOW_KEY_LIST,
    kKeyDelete = 1093,
    kCmdList = 1095,
    kCmdDelete = 1069,
    kCmdInsert = 1068,
    kCmdEdit = 1070,
    kCmdInsertKey = 40101,
    kCmdInsertMenu = 40119,
    kIdCombo = 1096,
    kGroupCombo = 1097,
    kJudgeCombo = 1087,
    kTimingCombo = 1089,
    kTimingHint = 1417,
};

// OK and Cancel, shown in flow-list mode only; the operation that keeps the ID.
constexpr WORD kOkButton = 1000;
constexpr WORD kCancelButton = 1001;
// When the flow-list mode runs this operation, the ID combo is fixed to g_FlowEditData.nId.
constexpr int kFlowOpChange = 1;
// The hidden button that traces the key-condition list's selection.
constexpr WORD kTestButton = 1046;

// Upper row bounds handed to the four lists.
constexpr int kMaxFlows = 999;
constexpr int kMaxConds = 99;
constexpr int kMaxKeyConds = 99;
constexpr int kMaxCommands = 999;
// Timing values that show a restriction hint under the timing combo.
constexpr int kTimingDeath = 3;
constexpr int kTimingBeforeStage = 18;

// What 継承 locks.
const WORD kInheritLocked[] = {1066, 1067, 1082, 1089, 1097, 1096, 1416, 1083, 1084, 1085, 1086, 1087,
                               1088, 1091, 1092, 1093, 1094, 1081, 1433, 1068, 1070, 1069, 1095};

// Keys and pop-up menus of the four lists: table, then cut, copy, paste, add, insert, clear, delete.
struct LIST_COMMANDS {
    // Passed unchanged to BindCommands. The condition, key and command tables leave the insert
    // slot zero; their insert ids are handled by the page.
    WORD wAccelTable;
    WORD awAccel[kListSlotCount];
    WORD wMenu;
    WORD awMenu[kListSlotCount];
};
const LIST_COMMANDS kFlowCommands = {108, {40009, 40001, 40007, 0, 40033, 0, 40032}, 115, {40038, 40039, 40040, 0, 40042, 0, 40043}};
const LIST_COMMANDS kCondCommands = {110, {40019, 40012, 40017, 0, 0, 0, 40035}, 116, {40103, 40104, 40105, 0, 0, 0, 40107}};
const LIST_COMMANDS kKeyCommands = {109, {40029, 40022, 40027, 0, 0, 0, 40037}, 117, {40108, 40109, 40110, 0, 0, 0, 40112}};
const LIST_COMMANDS kCmdCommands = {112, {40098, 40091, 40096, 0, 0, 0, 40102}, 177, {40115, 40116, 40117, 0, 0, 0, 40120}};

// Insert and edit of the selected flow's conditions and key conditions: the buttons, the
// keys and menu items of insert, and a double click on the list.
const WORD kCondInsertIds[] = {IDC_FLOW_COND_INSERT, 40034, 40106};
const WORD kKeyInsertIds[] = {IDC_FLOW_KEY_INSERT, 40036, 40111};
constexpr WORD kCondEdit = IDC_FLOW_COND_EDIT;
constexpr WORD kKeyEdit = IDC_FLOW_KEY_EDIT;
// Pointer to the key-condition dialog, shared by insert and edit and passed by address to the list
// helpers.
cDlg* s_pKeyCondDlg = nullptr;

template <size_t N>
BOOL IsOneOf(const WORD (&ids)[N], WORD wId)
{
    for (WORD w : ids)
        if (w == wId) return TRUE;
    return FALSE;
}

// Runs the insert or edit the command asks for; 1 when the command was one of them.
BOOL RunEditCommand(WORD wId, WORD wCode, cCtrlList<cEdCond>& conds, cCtrlList<cEdKeyCond>& keys,
                    cModelessList* pModeless)
{
    // The flow page's lists allow distance conditions.
    constexpr int kDistanceAllowed = 1;
    // Returns TRUE as soon as one of the four actions runs, whatever the dialog's outcome.
    if (IsOneOf(kCondInsertIds, wId))
        InsertCondition(conds, kDistanceAllowed, pModeless);
    else if ((wId == kCondEdit && wCode == BN_CLICKED) || (wId == kCondList && wCode == LBN_DBLCLK))
        EditCondition(conds, kDistanceAllowed, pModeless);
    else if (IsOneOf(kKeyInsertIds, wId))
        keys.InsertAndEditCurrent<cKeyCondDlg>(&s_pKeyCondDlg, IDD_KEY_COND, 0, pModeless);
    else if ((wId == kKeyEdit && wCode == BN_CLICKED) || (wId == kKeyList && wCode == LBN_DBLCLK))
        keys.EditCurrent<cKeyCondDlg>(&s_pKeyCondDlg, IDD_KEY_COND, 0, pModeless);
    else
        return FALSE;
    return TRUE;
}

template <class T>
void BindCommands(cCtrlList<T>& list, const LIST_COMMANDS& c)
{
    list.BindAccelerators(c.wAccelTable, c.awAccel[0], c.awAccel[1], c.awAccel[2], c.awAccel[3], c.awAccel[4],
                          c.awAccel[5], c.awAccel[6]);
    list.BindPopupMenu(c.wMenu, c.awMenu[0], c.awMenu[1], c.awMenu[2], c.awMenu[3], c.awMenu[4], c.awMenu[5],
                       c.awMenu[6]);
}

// resize(1) keeps exactly one group per list vector, which the At(0) calls elsewhere rely on.
template <class T>
void AddList(cVector<cCtrlGroup<cCtrlList<T>>>& groups, WORD wId, cVector<T>* pSrc, cVector<T>* pData, T* pEdit,
             typename LIST_PARAM<T>::ItemTextFn pfnText, BOOL bNumbered, int nMin, int nMax)
{
    groups.resize(1);
    groups.At(0).m_Param.Set(wId, pSrc, pData, pEdit, TRUE, pfnText, bNumbered, nMin, nMax, 0, TRUE, FALSE);
}

// Points the combo at a table the page owns (m_vIds and the others), which must outlive the
// control.
void AddCombo(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& groups, WORD wId, BYTE* pValue, const cVector<cString>& table)
{
    groups.emplace_back();
    groups.back().m_Param.SetTable(wId, pValue, table.data(), 0);
}

void AddCheck(cVector<cCtrlGroup<cCtrlCheck<BYTE>>>& groups, WORD wId, BYTE* pValue)
{
    groups.emplace_back();
    groups.back().m_Param.Set(wId, pValue);
}

// A single space otherwise, so the hint label shows nothing.
const char* TimingHint(int nTiming)
{
    if (nTiming == kTimingDeath) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    if (nTiming == kTimingBeforeStage) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    return " ";
}

}  // namespace

// Sheet-page mode: the tables are built before Bind points combos at them, and the chara is copied
// from StageEditState.m_lpEditChara.
cFlowPage::cFlowPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCharaDataSheet* pSheet)
    : cDlg(nTemplateId, pParent, kWndPage, pList), m_pCharaSheet(pSheet)
{
    g_FlowEditData.pPage = this;
    MakeTextTable(m_vIds, g_apszFlowIds);
    MakeTextTable(m_vGroups, g_apszFlowGroups);
    MakeTextTable(m_vJudges, g_apszJudgeTypes);
    MakeTextTable(m_vTimings, g_apszTriggers);
    LoadChara(StageEditState.m_lpEditChara);
}

// Flow-list mode: a plain dialog with no sheet; only the flows are loaded.
cFlowPage::cFlowPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cDlg(nTemplateId, pParent, kWndDialog, pList), m_pCharaSheet(nullptr), m_bFlowList(TRUE)
{
    g_FlowEditData.pPage = this;
    MakeTextTable(m_vIds, g_apszFlowIds);
    MakeTextTable(m_vGroups, g_apszFlowGroups);
    MakeTextTable(m_vJudges, g_apszJudgeTypes);
    MakeTextTable(m_vTimings, g_apszTriggers);
    LoadChara(nullptr);
}

// Clears the global only if no newer page has replaced this one.
cFlowPage::~cFlowPage()
{
    if (g_FlowEditData.pPage == this) g_FlowEditData.pPage = nullptr;
}

// Returns 0 if allocation fails. Otherwise returns DoModal's result: IDOK after OK, 0 after Cancel
// or close.
int RunFlowDataPage(cDlg* pParent, cModelessList* pList)
{
    cFlowPage* pPage = new (std::nothrow) cFlowPage(IDD_FLOW_PAGE, pParent, pList);
    if (!pPage) {
        OutOfMemory();
        return 0;
    }
    const int nResult = pPage->DoModal(0);
    delete pPage;
    return nResult;
}

// With no chara, only the flows are copied from g_FlowEditData.pFlows, if set. Both paths
// guarantee at least one flow, so the flow list always has a row to select.
void cFlowPage::LoadChara(const cEdChara* pChara)
{
    if (!pChara) {
        if (g_FlowEditData.pFlows) m_Chara.m_vFlow = *g_FlowEditData.pFlows;
        if (m_Chara.m_vFlow.empty()) m_Chara.m_vFlow.emplace_back();
        return;
    }
    m_Chara = *pChara;
    if (m_Chara.m_vFlow.empty()) m_Chara.m_vFlow.emplace_back();
    // Flags missing from a short (damaged) vector read as clear; the box keeps its flag.
    // The vector never shrinks its storage, so the bound box stays on its flag.
    if (m_Chara.m_bbInherit.GetSize() < kCharaInheritFlagCount) m_Chara.m_bbInherit.resize(kCharaInheritFlagCount, 0);
}

// The flow list edits m_Flow as its current record. The other three lists edit m_Flow's vectors
// directly, so they follow whichever flow is loaded. The key ease edit allows 0..10 with spin
// 1090.
void cFlowPage::Bind()
{
    AddList(m_vFlowList, kFlowList, &m_Chara.m_vFlow, &m_vFlows, &m_Flow, FlowRowText, TRUE, 1, kMaxFlows);
    AddList(m_vCondList, kCondList, static_cast<cVector<cEdCond>*>(nullptr), &m_Flow.m_vCond,
            static_cast<cEdCond*>(nullptr), MakeCondText, FALSE, 0, kMaxConds);
    AddList(m_vKeyList, kKeyList, static_cast<cVector<cEdKeyCond>*>(nullptr), &m_Flow.m_vKeyCond,
            static_cast<cEdKeyCond*>(nullptr), KeyCondRowText, FALSE, 0, kMaxKeyConds);
    AddList(m_vCmdList, kCmdList, static_cast<cVector<cEdCommand>*>(nullptr), &m_Flow.m_vCmd,
            static_cast<cEdCommand*>(nullptr), CommandSummary, FALSE, 0, kMaxCommands);
    // Binds to a byte inside m_bbInherit; LoadChara's padding must have run first so the index is
    // inside the vector.
    AddCheck(m_vCheck, kInheritBox, &m_Chara.m_bbInherit[kCharaFlowsFlag]);
    AddCheck(m_vCheck, 1416, &m_Flow.m_bTestOnly);
    AddCheck(m_vCheck, 1088, &m_Flow.m_bLatch);
    AddCheck(m_vCheck, 1433, &m_Flow.m_bHoldRepeat);
    AddCombo(m_vCombo, kIdCombo, &m_Flow.m_nId, m_vIds);
    AddCombo(m_vCombo, kGroupCombo, &m_Flow.m_nGroup, m_vGroups);
    AddCombo(m_vCombo, kJudgeCombo, &m_Flow.m_nJudge, m_vJudges);
    AddCombo(m_vCombo, kTimingCombo, &m_Flow.m_nTrigger, m_vTimings);
    m_vEdit.resize(1);
    m_vEdit.At(0).m_Param.Set(1081, &m_Flow.m_nKeyEase, 0, 10, 1090, 1);
    m_vButton.resize(2);
    m_vButton.At(0).m_Param.Set(kPrevButton);
    m_vButton.At(1).m_Param.Set(kNextButton);
    m_vStatic.resize(2);
    m_vStatic.At(0).m_Param.Set(kNoLabel);
    m_vStatic.At(1).m_Param.Set(kTimingHint);
    m_vBitmap.resize(1);
    m_vBitmap.At(0).m_Param.Set(kPreview, 32, 32);
}

// Keys, menus and clipboards are bound after attaching. ShowAll(TRUE) selects the first row of
// every list. m_bReady is set last, so setup notices are ignored.
void cFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    Bind();
    // The flow list first: it loads the selected flow that the other lists show.
    InitCtrlGroups(m_vFlowList);
    InitCtrlGroups(m_vCondList);
    InitCtrlGroups(m_vKeyList);
    InitCtrlGroups(m_vCmdList);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vCombo);
    InitCtrlGroups(m_vEdit);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vStatic);
    InitCtrlGroups(m_vBitmap);
    BindCommands(FlowList(), kFlowCommands);
    BindCommands(m_vCondList.At(0).m_Ctrl, kCondCommands);
    BindCommands(m_vKeyList.At(0).m_Ctrl, kKeyCommands);
    BindCommands(CommandList(), kCmdCommands);
    FlowList().SetClip(g_vFlowClip);
    m_vCondList.At(0).m_Ctrl.SetClip(g_vCondClip);
    m_vKeyList.At(0).m_Ctrl.SetClip(g_vKeyCondClip);
    CommandList().SetClip(g_vCommandClip);
    // The template's OK and Cancel serve the flow-list mode only; that mode has no chara to
    // step through, preview or inherit.
    ShowWindow(GetDlgItem(m_hWnd, kOkButton), m_bFlowList ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(m_hWnd, kCancelButton), m_bFlowList ? SW_SHOW : SW_HIDE);
    if (m_bFlowList) {
        SetWindowTextA(m_hWnd, "フローデータ");
        for (cCtrlGroup<cCtrlButton>& button : m_vButton) button.m_Ctrl.Show(FALSE);
        m_vStatic.At(0).m_Ctrl.Show(FALSE);
        m_vBitmap.At(0).m_Ctrl.Show(FALSE);
        m_vCheck.At(0).m_Ctrl.Show(FALSE);
    } else if (GetEditTarget(StageEditState.m_nEditOwner).bNumbered) {
        SetNoText(m_vStatic.At(0).m_Ctrl, StageEditState.m_nSelIndex);
    } else {
        for (cCtrlGroup<cCtrlButton>& button : m_vButton) button.m_Ctrl.Show(FALSE);
        m_vStatic.At(0).m_Ctrl.Show(FALSE);
    }
    ShowAll(TRUE);
    InheritRule();
    Refresh();
    m_bReady = 1;
}

// Runs after every flow load, so each flow shown in this mode takes the fixed ID and is stored
// with it. Example: with nId 5, selecting a flow whose ID is 2 rewrites it to 5.
void cFlowPage::ShowChangedId()
{
    if (!IdFixed()) return;
    cCtrlGroup<cCtrlCombo<BYTE>>* pId = FindCtrl(m_vCombo, kIdCombo);
    if (!pId) return;
    m_Flow.m_nId = static_cast<BYTE>(g_FlowEditData.nId);
    m_bLoading = 1;
    pId->m_Ctrl.SelectData(m_Flow.m_nId);
    m_bLoading = 0;
    pId->m_Ctrl.Enable(FALSE);
    StoreFlow();
}

// With bFirstRows, flow 0 and the first row of each sub-list are selected. Without it, the current
// rows are kept.
void cFlowPage::ShowAll(BOOL bFirstRows)
{
    BeginListRedraw();
    m_bLoading = 1;
    DataToCtrls();  // the flow list keeps its row while the flows have it, and loads that flow
    if (bFirstRows) FlowList().SelectOnly(0, TRUE);
    RefreshOtherCtrls(0, &FlowList());
    if (bFirstRows) {
        m_vCondList.At(0).m_Ctrl.SelectOnly(0, FALSE);
        m_vKeyList.At(0).m_Ctrl.SelectOnly(0, FALSE);
        CommandList().SelectOnly(0, FALSE);
    }
    m_bLoading = 0;
    ShowChangedId();
    RedrawList();
}

// Loads the flow selected in the flow list into the other controls, without resetting their rows.
void cFlowPage::ShowFlow()
{
    m_bLoading = 1;
    RefreshOtherCtrls(0, &FlowList());
    m_bLoading = 0;
    ShowChangedId();
}

// Every edit of m_Flow must end here; otherwise it is lost when another flow is selected.
void cFlowPage::StoreFlow()
{
    FlowList().StoreEdit();
}

// Reads the check control rather than the flag, so a tick not yet stored counts.
BOOL cFlowPage::IsInherited()
{
    return m_vCheck.At(0).m_Ctrl.GetCheck() == BST_CHECKED;
}

void cFlowPage::EnableId(WORD wId, BOOL bEnable)
{
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) {
            pCtrl->Enable(bEnable);
            return;
        }
    EnableWindow(GetDlgItem(m_hWnd, wId), bEnable);  // the buttons the page handles itself
}

// The ID combo also stays disabled while the ID is fixed, even when nothing is inherited.
void cFlowPage::InheritRule()
{
    const BOOL bLocked = IsInherited();
    for (WORD w : kInheritLocked) EnableId(w, !bLocked && !(w == kIdCombo && IdFixed()));
}

BOOL cFlowPage::IdFixed() const
{
    return m_bFlowList && g_FlowEditData.nOperation == kFlowOpChange;
}

void cFlowPage::Refresh()
{
    // The inherit box is enabled only while the chara has an inherit source.
    EnableId(kInheritBox, m_Chara.m_nInheritSrc != 0);
    TimingRule();
}

// The hint is updated even while inherited. A nonzero timing resets the group to 0 in both the
// combo and m_Flow and disables the combo. Example: timing 3 shows its hint, sets group 0 and
// locks the group.
void cFlowPage::TimingRule()
{
    cCtrlGroup<cCtrlCombo<BYTE>>* pTiming = FindCtrl(m_vCombo, kTimingCombo);
    if (!pTiming) return;
    const int nTiming = pTiming->m_Ctrl.GetCurData();
    m_vStatic.At(1).m_Ctrl.SetText(TimingHint(nTiming));
    if (IsInherited()) return;
    cCtrlGroup<cCtrlCombo<BYTE>>* pGroup = FindCtrl(m_vCombo, kGroupCombo);
    if (!pGroup) return;
    if (nTiming != 0) {
        pGroup->m_Ctrl.SelectData(0);
        m_Flow.m_nGroup = 0;
    }
    pGroup->m_Ctrl.Enable(nTiming == 0);
}

// Works only as a sheet page whose first page exists. The controls are stored into m_Chara, and
// StepEntryData writes it into the list copy and moves the index. A list with fewer than two
// entries leaves everything unchanged. The new chara is then pushed to the other pages and fully
// redisplayed.
void cFlowPage::Step(int nStep)
{
    cStageEditState& state = StageEditState;
    if (!m_pCharaSheet || !m_pCharaSheet->Page1()) return;
    CtrlsToData();
    if (!StepEntryData(&state.m_lpEditChara, &state.m_nSelIndex, nStep, m_pCharaSheet->ListCopy(), m_Chara)) return;
    LoadChara(state.m_lpEditChara);
    m_pCharaSheet->SyncPages(m_Chara, 3);
    SetNoText(m_vStatic.At(0).m_Ctrl, state.m_nSelIndex);
    ShowAll(TRUE);
    InheritRule();
    Refresh();
    Draw();
}

// Selection changes are checked first; the ids tell an accelerator apart from a real selection
// change.
void cFlowPage::OnListCommand(WPARAM wParam)
{
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    cCtrlList<cEdFlow>& flows = FlowList();
    cCtrlList<cEdCond>& conds = m_vCondList.At(0).m_Ctrl;
    cCtrlList<cEdKeyCond>& keys = m_vKeyList.At(0).m_Ctrl;
    cCtrlList<cEdCommand>& cmds = CommandList();
    // (An accelerator's command has the code of a selection change: the ids tell them apart.)
    // (The kit has read a list's selection back already.)
    if (wCode == LBN_SELCHANGE) {
        switch (wId) {
        case kFlowList:
            ShowFlow();
            Refresh();
            return;
        case kCondList:
        case kKeyList:
        case kCmdList: return;
        }
    }
    // A command is inserted and edited through the command palette.
    const BOOL bCmdInsert = (wCode == BN_CLICKED && wId == kCmdInsert) || wId == kCmdInsertKey || wId == kCmdInsertMenu;
    if (bCmdInsert || (wCode == BN_CLICKED && wId == kCmdEdit) || (wCode == LBN_DBLCLK && wId == kCmdList)) {
        EditCommandInList(cmds, m_Flow.m_vCmd, m_pModelessList, bCmdInsert);
        StoreFlow();
        return;
    }
    if (wCode == BN_CLICKED) {
        switch (wId) {
        case kTestButton:
            DebugMsgf("m_cgKeyCondList.m_Ctrl.GetCurSel() = %d", keys.GetCurSel());
            return;
        case kFlowInsert:
            // The new flow becomes current, so it is loaded into the other controls.
            if (flows.InsertNew()) ShowFlow();
            return;
        case kFlowDelete:
            if (flows.Delete(-1, FALSE)) ShowFlow();
            return;
        case kCondDelete:
            // Deleting from a sub-list changes m_Flow, so the flow is stored.
            if (conds.Delete(-1, FALSE)) StoreFlow();
            return;
        case kKeyDelete:
            if (keys.Delete(-1, FALSE)) StoreFlow();
            return;
        case kCmdDelete:
            if (cmds.Delete(-1, FALSE)) StoreFlow();
            return;
        }
    }
    // Conditions and key conditions are inserted and edited through their dialogs.
    if (RunEditCommand(wId, wCode, conds, keys, m_pModelessList)) {
        StoreFlow();
        return;
    }
    // The other keys and menu items of the four lists.
    if (flows.OnAccelCommand(wParam) || flows.OnMenuCommand(wParam)) {
        ShowFlow();
        Refresh();
    } else if (conds.OnAccelCommand(wParam) || conds.OnMenuCommand(wParam) || keys.OnAccelCommand(wParam) ||
               keys.OnMenuCommand(wParam) || cmds.OnAccelCommand(wParam) || cmds.OnMenuCommand(wParam)) {
        StoreFlow();
    }
}

void cFlowPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (m_bReady && !m_bLoading) {
        const WORD wId = LOWORD(wParam);
        const WORD wCode = HIWORD(wParam);
        // OK stores the current flow and copies the whole working list into pFlows; Cancel leaves
        // pFlows untouched.
        if (m_bFlowList && wCode == BN_CLICKED && (wId == kOkButton || wId == kCancelButton)) {
            // OK writes the page's flows into the command at once.
            if (wId == kOkButton) {
                CtrlsToData();
                StoreFlow();
                if (g_FlowEditData.pFlows) *g_FlowEditData.pFlows = m_vFlows;
            }
            End(wId == kOkButton ? IDOK : 0);
            return;
        }
        if (wCode == BN_CLICKED && (wId == kPrevButton || wId == kNextButton)) {
            Step(wId == kPrevButton ? -1 : 1);
        } else if (wId == kInheritBox) {
            if (IsInherited()) {
                CtrlsToData();
                m_Chara.ApplyInherit();
                ShowAll(FALSE);
            }
            InheritRule();
            Refresh();
        } else {
            OnListCommand(wParam);
            const WORD wChanged = GetChangedCtrlId(wParam);
            if (wChanged && wChanged != kPrevButton && wChanged != kNextButton) {
                if (wChanged == kTimingCombo) TimingRule();
                // The flow's settings go into the flow copy and on into the working list.
                for (cCtrl* pCtrl : GetCtrls())
                    if (pCtrl->GetKind() != kCtrlList && pCtrl->GetId() != kInheritBox) pCtrl->CtrlToData();
                StoreFlow();
            }
        }
        // Marks the sheet changed so Apply is enabled.
        if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
    RedrawList();
}

LRESULT cFlowPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_KILLACTIVE:
            CtrlsToData();
            // Hands the edited chara to the other pages; the flow-list mode has no sheet.
            if (m_pCharaSheet) m_pCharaSheet->SyncPages(m_Chara, 3);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
            return TRUE;
        case PSN_SETACTIVE:
            ShowAll(FALSE);
            if (GetEditTarget(StageEditState.m_nEditOwner).bNumbered)
                SetNoText(m_vStatic.At(0).m_Ctrl, StageEditState.m_nSelIndex);
            InheritRule();
            Refresh();
            Draw();
            break;
        }
        break;
    case WM_CONTEXTMENU:
        // Each list is offered the menu in turn, stopping at the first that takes it; TRUE is
        // returned either way.
        FlowList().OnContextMenu(wParam, lParam) || m_vCondList.At(0).m_Ctrl.OnContextMenu(wParam, lParam) ||
            m_vKeyList.At(0).m_Ctrl.OnContextMenu(wParam, lParam) || CommandList().OnContextMenu(wParam, lParam);
        return TRUE;
    case WM_CLOSE: End(0); return TRUE;
    case WM_DESTROY:
        // All four clipboards are saved to globals, from which the next page restores them.
        g_vFlowClip = FlowList().GetClip();
        g_vCondClip = m_vCondList.At(0).m_Ctrl.GetClip();
        g_vKeyCondClip = m_vKeyList.At(0).m_Ctrl.GetClip();
        g_vCommandClip = CommandList().GetClip();
        break;
    case WM_DRAWITEM: Draw(); return TRUE;  // the preview is drawn by the page
    }
    return result;
}

// Draws the chara's graphic from m_Chara. A preview lacking either DC is skipped.
void cFlowPage::Draw()
{
    if (!m_hWnd || m_vBitmap.empty()) return;
    cCtrlBitmap& preview = m_vBitmap.At(0).m_Ctrl;
    if (!preview.GetWork().GetDC() || !preview.GetWnd().GetDC()) return;
    preview.GetWork().Fill(RGB(0, 0, 0));
    DrawCharaGraphic(&preview.GetWork(), 0, 0, &m_Chara, FALSE);
    BitBlt(preview.GetWnd().GetDC(), 0, 0, 32, 32, preview.GetWork().GetDC(), 0, 0, SRCCOPY);
}
