/*
 * Runs the basic page of the stage settings sheet: name, size, edge limits, timers, invincibility,
 * music, switches and the background layer list. It also holds pure helpers that size the undo
 * history and the hidden edge widths. The constructor binds controls to g_Stage, to EditConfig's
 * resize directions and to m_nNewWidth and m_nNewHeight. The layer list works on m_vBackWork,
 * whose selected entry CurrentBack hands to cStageBackDlg. OnCommand refreshes the readouts from
 * the typed values and marks the sheet changed. Apply writes the controls back and resizes the
 * stage only when the size differs.
 */
#include "stage_basic_page.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "bgm_preview.h"
#include "comboitems.h"
#include "database.h"
#include "editconfig.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "grid_pitch.h"
#include "inputdlg.h"
#include "msgbox.h"
#include "project_paths.h"
#include "stage_back_dlg.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"
#include "stage_settings_ids.h"
#include "stage_settings_sheet.h"
#include "stage_vocab.h"

namespace {

// The limit edits with their check boxes and hidden-width statics, left, right, top, bottom.
const WORD kLimitChecks[kEdgeCount] = {IDC_BASIC_LIMIT_L_ON, IDC_BASIC_LIMIT_R_ON, IDC_BASIC_LIMIT_T_ON,
                                       IDC_BASIC_LIMIT_B_ON};
const WORD kLimitEdits[kEdgeCount] = {IDC_BASIC_LIMIT_L, IDC_BASIC_LIMIT_R, IDC_BASIC_LIMIT_T, IDC_BASIC_LIMIT_B};
const WORD kLimitSpins[kEdgeCount] = {IDC_BASIC_LIMIT_L_SPIN, IDC_BASIC_LIMIT_R_SPIN, IDC_BASIC_LIMIT_T_SPIN,
                                      IDC_BASIC_LIMIT_B_SPIN};
// These are the lowest and highest values each limit edit accepts, in kLimitEdits order.
const int kLimitMin[kEdgeCount] = {0, 19, 0, 14};
const int kLimitMax[kEdgeCount] = {492, 511, 497, 511};
constexpr int kMaxBackLayers = 8;

// The accelerator table and pop-up menu of the background list (insert and delete mode).
constexpr WORD kBackAccelTable = 108;
constexpr WORD kBackPopupMenu = 115;

bool IsAnyOf(WORD wId, const WORD* pIds, int nCount)
{
    return std::find(pIds, pIds + nCount, wId) != pIds + nCount;
}

}  // namespace

// Turns the four limits into the width hidden past each edge: the left and top widths count cells
// before the limit, and the right and bottom widths count cells after it. Each limit is first
// capped (left by w - kMinStageWidth, right by w - 1, and likewise for height), and negative
// results become 0. Example: width 100 with right limit 79 hides 100 - 79 - 1 = 20 cells. A right
// limit of 150 is capped to 99 and hides 0.
HIDDENWIDTHS ComputeHiddenWidths(int w, int h, int nLeft, int nRight, int nTop, int nBottom)
{
    nLeft = std::min(nLeft, w - kMinStageWidth);
    nRight = std::min(nRight, w - 1);
    nTop = std::min(nTop, h - kMinStageHeight);
    nBottom = std::min(nBottom, h - 1);
    HIDDENWIDTHS hidden = {{nLeft, w - nRight - 1, nTop, h - nBottom - 1}};
    for (int& n : hidden.anCells) n = std::max(n, 0);
    return hidden;
}

// Sizes the undo history for a typed size against the memory there is. nNeed is two levels at the
// new size; nLimit is one level at the current size plus nAvailable. Example: a new level of 1000
// bytes, a current level of 1000 and 4500 available give nNeed 2000, nLimit 5500, and (5500 -
// 2000) / 1000 = 3 levels that fit. With a zero level, or nLimit not above nNeed, nLevelsThatFit
// stays 0.
STAGEMEMORY ComputeStageMemory(int w, int h, int nCurrentPitch, int nCurrentHeight, unsigned long long nAvailable)
{
    // The history holds whole rows of the grids: a row is the pitch of the width.
    const unsigned long long nLevel = cStageEditState::HistoryLevelSize(CalcPitch(std::max(w, 1), nullptr), h);
    STAGEMEMORY memory = {};
    memory.nNeed = 2 * nLevel;
    memory.nLimit = cStageEditState::HistoryLevelSize(nCurrentPitch, nCurrentHeight) + nAvailable;
    if (nLevel > 0 && memory.nLimit > memory.nNeed)
        memory.nLevelsThatFit = static_cast<long long>((memory.nLimit - memory.nNeed) / nLevel);
    return memory;
}

cString FormatStageMemory(const STAGEMEMORY& memory)
{
    cString text;
    // Prints two right-aligned lines, need first and then limit, each cut down to whole KB: 5500
    // bytes shows as 5 KB.
    text.Format("%9llu KB\r\n%9llu KB\r\n", memory.nNeed / 1024, memory.nLimit / 1024);
    return text;
}

cString FormatUndoWarning(const STAGEMEMORY& memory, int nUndoDepth)
{
    cString text;
    // The text is empty when the undo depth fits, so setting it clears the warning static.
    if (memory.nLevelsThatFit < nUndoDepth) text.Format("※元に戻せる回数 %d → %lld", nUndoDepth, memory.nLevelsThatFit);
    return text;
}

void StageBackRowText(cString* pOut, int nIndex, const cEdStageBack* pBack)
{
    // Builds the row text of the background list: a shown mark, then the colour number for a
    // colour layer or the picture path otherwise.
    const char* pszShown = pBack->m_bShown ? "○" : "‐";
    if (pBack->m_bUseColor) pOut->Format("%s 色番号%d", pszShown, pBack->m_nColor);
    else pOut->Format("%s %s", pszShown, pBack->m_strPicture.GetStr());
}

cStageBasicPage::cStageBasicPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
    : cDlg(nTemplateId, pParent, nKind, pList), m_nNewWidth(g_Stage.m_nWidth), m_nNewHeight(g_Stage.m_nHeight)
{
    cEdStage& s = g_Stage;
    MakeTextTable(m_vResizeX, g_apszResizeHorzDirs);
    MakeTextTable(m_vResizeY, g_apszResizeVertDirs);
    MakeTextTable(m_vScrollKinds, g_apszScrollKinds);
    MakeComboItems(m_vBgmItems, g_Database.m_vBgm, "なし", 0, 3, 0);
    // The BGM combo always gets at least one item, even when the database yields none.
    if (m_vBgmItems.empty()) m_vBgmItems.push_back(cString("なし"));

    m_vEditStr.resize(1);
    m_vEditStr.At(0).m_Param.Set(IDC_BASIC_NAME, &s.m_strName, 30, TRUE);

    struct IntRow {
        WORD wId, wSpin;
        int* pValue;
        int nMin, nMax;
    };
    const IntRow ints[] = {
        {IDC_BASIC_WIDTH, IDC_BASIC_WIDTH_SPIN, &m_nNewWidth, 1, kMaxStageWidth},
        {IDC_BASIC_HEIGHT, IDC_BASIC_HEIGHT_SPIN, &m_nNewHeight, 1, kMaxStageHeight},
        {kLimitEdits[0], kLimitSpins[0], &s.m_anLimit[kEdgeLeft], kLimitMin[0], kLimitMax[0]},
        {kLimitEdits[1], kLimitSpins[1], &s.m_anLimit[kEdgeRight], kLimitMin[1], kLimitMax[1]},
        {kLimitEdits[2], kLimitSpins[2], &s.m_anLimit[kEdgeTop], kLimitMin[2], kLimitMax[2]},
        {kLimitEdits[3], kLimitSpins[3], &s.m_anLimit[kEdgeBottom], kLimitMin[3], kLimitMax[3]},
        {IDC_BASIC_AUTO_X, IDC_BASIC_AUTO_X_SPIN, &s.m_nAutoSpeedX, -480, 480},
        {IDC_BASIC_AUTO_Y, IDC_BASIC_AUTO_Y_SPIN, &s.m_nAutoSpeedY, -480, 480},
        {IDC_BASIC_TIME, IDC_BASIC_TIME_SPIN, &s.m_nTimeLimit, 1, 999},
        {IDC_BASIC_WARN, IDC_BASIC_WARN_SPIN, &s.m_nWarningTime, 0, 999},
        {IDC_BASIC_HERO_INV, IDC_BASIC_HERO_INV_SPIN, &s.m_nPlayerInvincible, 0, 9999},
        {IDC_BASIC_HERO_SAME_INV, IDC_BASIC_HERO_SAME_INV_SPIN, &s.m_nPlayerSameCharaInvincible, 1, 9999},
        {IDC_BASIC_ENEMY_INV, IDC_BASIC_ENEMY_INV_SPIN, &s.m_nEnemyInvincible, 0, 9999},
        {IDC_BASIC_ENEMY_SAME_INV, IDC_BASIC_ENEMY_SAME_INV_SPIN, &s.m_nEnemySameCharaInvincible, 1, 9999},
    };
    // The vector is sized from the table, so a row added to ints needs no other change. TypedValue
    // finds edits by id, not by slot.
    m_vEditInt.resize(sizeof(ints) / sizeof(ints[0]));
    for (size_t i = 0; i < m_vEditInt.size(); ++i)
        m_vEditInt[i].m_Param.Set(ints[i].wId, ints[i].pValue, ints[i].nMin, ints[i].nMax, ints[i].wSpin, 1);
    m_vEditDouble.resize(1);
    m_vEditDouble.At(0).m_Param.Set(IDC_BASIC_GRAVITY, &s.m_dGravity, 0.1, 1.0, IDC_BASIC_GRAVITY_SPIN, 0.1);

    m_vCombo.resize(5);
    m_vCombo.At(0).m_Param.SetTable(IDC_BASIC_RESIZE_X, &EditConfig.m_nResizeHorzDir, m_vResizeX.data(), 0);
    m_vCombo.At(1).m_Param.SetTable(IDC_BASIC_RESIZE_Y, &EditConfig.m_nResizeVertDir, m_vResizeY.data(), 0);
    m_vCombo.At(2).m_Param.SetTable(IDC_BASIC_SCROLL_X, &s.m_nScrollX, m_vScrollKinds.data(), 0);
    m_vCombo.At(3).m_Param.SetTable(IDC_BASIC_SCROLL_Y, &s.m_nScrollY, m_vScrollKinds.data(), 0);
    m_vCombo.At(4).m_Param.SetVector(IDC_BASIC_BGM, &s.m_nBgm, &m_vBgmItems, 0);

    struct CheckRow {
        WORD wId;
        int* pValue;
    };
    const CheckRow checks[] = {
        {kLimitChecks[0], &s.m_abLimit[kEdgeLeft]},
        {kLimitChecks[1], &s.m_abLimit[kEdgeRight]},
        {kLimitChecks[2], &s.m_abLimit[kEdgeTop]},
        {kLimitChecks[3], &s.m_abLimit[kEdgeBottom]},
        {IDC_BASIC_TIME_ON, &s.m_bTimeLimit},
        {IDC_BASIC_STATUS_WND, &s.m_bStatusWindow},
        {IDC_BASIC_BGM_LOOP, &s.m_bBgmLoop},
        {IDC_BASIC_BGM_KEEP, &s.m_bKeepBgm},
        {IDC_BASIC_NO_CLEAR_WAIT, &s.m_bNoKeyWaitAfterClear},
        {IDC_BASIC_STOCK_LOAD, &s.m_bStatusFromStock},
        {IDC_BASIC_STOCK_SAVE, &s.m_bStatusToStock},
        {IDC_BASIC_SHOW_STAGE_X, &s.m_bShowStageNo},
        {IDC_BASIC_SHOW_READY, &s.m_bShowReady},
        {IDC_BASIC_SHOW_CLEAR, &s.m_bShowClear},
        {IDC_BASIC_SHOW_GAMEOVER, &s.m_bShowGameOver},
    };
    const size_t nChecks = sizeof(checks) / sizeof(checks[0]);
    // The ranking checks bind to elements of m_vnRanking, so it is padded with zeros to
    // kRankingItemCount before At(k) is taken. A longer vector is left as it is.
    if (s.m_vnRanking.GetSize() < kRankingItemCount) s.m_vnRanking.resize(kRankingItemCount, 0);
    m_vCheck.resize(nChecks + kRankingItemCount);
    for (size_t i = 0; i < nChecks; ++i) m_vCheck[i].m_Param.Set(checks[i].wId, checks[i].pValue);
    for (int k = 0; k < kRankingItemCount; ++k)
        m_vCheck[nChecks + k].m_Param.Set(static_cast<WORD>(IDC_BASIC_RANK_FIRST + k), &s.m_vnRanking.At(k));

    const WORD buttons[] = {IDC_BASIC_BGM_PLAY, IDC_BASIC_BACK_INSERT, IDC_BASIC_BACK_EDIT, IDC_BASIC_BACK_DELETE};
    m_vButton.resize(4);
    for (int i = 0; i < 4; ++i) m_vButton.At(i).m_Param.Set(buttons[i]);
    // Slot 0 shows the memory, slot 1 the undo warning, and slots 2 onward the hidden width of
    // each edge.
    m_vStatic.resize(2 + kEdgeCount);
    m_vStatic.At(0).m_Param.Set(IDC_BASIC_MEMORY);
    m_vStatic.At(1).m_Param.Set(IDC_BASIC_UNDO_WARNING);
    for (int k = 0; k < kEdgeCount; ++k) m_vStatic.At(2 + k).m_Param.Set(static_cast<WORD>(IDC_BASIC_HIDDEN_FIRST + k));

    m_vList.resize(1);
    // The list is given both s.m_vBack and the work vector m_vBackWork. CurrentBack reads the
    // selected layer from the work vector.
    m_vList.At(0).m_Param.Set(IDC_BASIC_BACK_LIST, &s.m_vBack, &m_vBackWork, nullptr, TRUE, StageBackRowText, TRUE, 0,
                              kMaxBackLayers, 0, TRUE, FALSE);
}

cStageBasicPage::~cStageBasicPage() = default;

void cStageBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vList);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditDouble);
    InitCtrlGroups(m_vCombo);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vStatic);
    cCtrlList<cEdStageBack>& list = m_vList.At(0).m_Ctrl;
    list.InitMenu(kBackAccelTable, kBackPopupMenu, 1, 1);
    DataToCtrls();
    // Selects the first layer once the list is filled, so editing has a current record to start
    // from.
    list.SelectOnly(0, TRUE);
    ShowMemory();
    ShowHiddenWidths();
    UpdateEnables();
    // Set last, so that notifications raised while the controls load pass through OnCommand
    // without refreshing readouts or marking the sheet changed.
    m_bInitialised = 1;
}

LRESULT cStageBasicPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU:
        // The background list gets the context menu first; anything it does not take falls through
        // to the base result.
        if (m_vList.At(0).m_Ctrl.OnContextMenu(wParam, lParam)) return TRUE;
        break;
    case WM_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_APPLY:
            if (auto* pSheet = dynamic_cast<cStageSettingsSheet*>(m_pSheet)) pSheet->ApplyAll();
            StageEditState.m_bStageChanged = 1;
            // The procedure returns TRUE, so the sheet reads the notify result from
            // DWLP_MSGRESULT. PSNRET_NOERROR accepts the apply.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        // Enables are recomputed whenever this page is shown again.
        case PSN_SETACTIVE: UpdateEnables(); break;
        }
        break;
    case WM_CLOSE: End(0); return TRUE;
    case WM_DESTROY:
        // Stops any music the play button started and tells the stage window that the settings are
        // gone.
        g_Music.Stop();
        if (g_pStageEditWnd) g_pStageEditWnd->OnStageSettingsClosed();
        break;
    }
    return result;
}

int cStageBasicPage::TypedValue(WORD wId)
{
    cCtrlGroup<cCtrlEditVal<int>>* pGroup = FindCtrl(m_vEditInt, wId);
    // Reads the edit's current value, not the stored data. An id with no edit reads as 0.
    return pGroup ? pGroup->m_Ctrl.GetValue() : 0;
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    if (wId == IDC_BASIC_BGM_PLAY && wCode == BN_CLICKED) PlayBgm();
    OnBackCommand(wParam);
    RedrawList();  // ends the redraw bracket the base opened on the list
    if (m_bInitialised) {
        // Memory is estimated again on each EN_UPDATE of the size, before the value is applied.
        if ((wId == IDC_BASIC_WIDTH || wId == IDC_BASIC_HEIGHT) && wCode == EN_UPDATE) ShowMemory();
        if (IsAnyOf(wId, kLimitChecks, kEdgeCount) || IsAnyOf(wId, kLimitEdits, kEdgeCount) ||
            ((wId == IDC_BASIC_WIDTH || wId == IDC_BASIC_HEIGHT) && wCode == EN_UPDATE))
            ShowHiddenWidths();
        if (GetChangedCtrlId(wParam)) UpdateEnables();
        // Any command after initialisation enables the sheet's Apply button, even one that changed
        // nothing.
        if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
}

void cStageBasicPage::OnBackCommand(WPARAM wParam)
{
    cCtrlList<cEdStageBack>& list = m_vList.At(0).m_Ctrl;
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    if (wId == IDC_BASIC_BACK_LIST) {
        // A double-click edits the selected layer in cStageBackDlg, which reaches the layer
        // through CurrentBack.
        if (wCode == LBN_DBLCLK) list.EditItem<cStageBackDlg>(&m_pBackDlg, IDD_STAGE_BACK, m_pModelessList, 0, TRUE);
        return;
    }
    if (wCode == BN_CLICKED) {
        switch (wId) {
        case IDC_BASIC_BACK_INSERT:
            list.InsertNewAndEdit<cStageBackDlg>(0, &m_pBackDlg, IDD_STAGE_BACK, m_pModelessList, 0, TRUE);
            return;
        case IDC_BASIC_BACK_EDIT:
            list.EditItem<cStageBackDlg>(&m_pBackDlg, IDD_STAGE_BACK, m_pModelessList, 0, TRUE);
            return;
        case IDC_BASIC_BACK_DELETE: list.Delete(-1, FALSE); return;
        }
    }
    // Other commands go to the list's accelerators first, and to its pop-up menu only if no
    // accelerator took them.
    if (!list.OnAccelCommand(wParam)) list.OnMenuCommand(wParam);
}

cEdStageBack* cStageBasicPage::CurrentBack()
{
    const int nIndex = m_vList.At(0).m_Ctrl.GetCurDataIndex();
    // Returns null when nothing is selected or the index runs past the work vector; the layer
    // dialog then edits its scratch layer.
    if (nIndex < 0 || nIndex >= m_vBackWork.GetSize()) return nullptr;
    return &m_vBackWork.At(nIndex);
}

void cStageBasicPage::PlayBgm()
{
    cCtrlGroup<cCtrlCombo<int>>* pCombo = FindCtrl(m_vCombo, IDC_BASIC_BGM);
    if (!pCombo) return;
    // Plays the entry of the BGM combo's current selection, even before that choice is applied.
    PlayBgmEntry(pCombo->m_Ctrl.GetCurData());
}

void cStageBasicPage::UpdateEnables()
{
    for (int k = 0; k < kEdgeCount; ++k) {
        cCtrlGroup<cCtrlCheck<int>>* pCheck = FindCtrl(m_vCheck, kLimitChecks[k]);
        const BOOL bOn = pCheck && pCheck->m_Ctrl.GetCheck() == BST_CHECKED;
        EnableCtrl(m_vEditInt, kLimitEdits[k], bOn);
        // Each hidden-width static is shown only while its limit is switched on, matching its
        // edit.
        ShowCtrl(m_vStatic, static_cast<WORD>(IDC_BASIC_HIDDEN_FIRST + k), bOn);
    }
    cCtrlGroup<cCtrlCheck<int>>* pTime = FindCtrl(m_vCheck, IDC_BASIC_TIME_ON);
    const BOOL bTime = pTime && pTime->m_Ctrl.GetCheck() == BST_CHECKED;
    EnableCtrl(m_vEditInt, IDC_BASIC_TIME, bTime);
    EnableCtrl(m_vEditInt, IDC_BASIC_WARN, bTime);
    cCtrlGroup<cCtrlCheck<int>>* pNoWait = FindCtrl(m_vCheck, IDC_BASIC_NO_CLEAR_WAIT);
    // The ranking switches are usable only while the no-clear-wait check is off.
    const BOOL bRanking = !(pNoWait && pNoWait->m_Ctrl.GetCheck() == BST_CHECKED);
    for (int k = 0; k < kRankingItemCount; ++k)
        EnableCtrl(m_vCheck, static_cast<WORD>(IDC_BASIC_RANK_FIRST + k), bRanking);
}

// The history is freed first, so that the memory available does not count it.
void cStageBasicPage::ShowMemory()
{
    // This runs on every width or height keystroke, so typing a size discards the undo history at
    // once.
    StageEditState.ClearHistory();
    const STAGEMEMORY memory = ComputeStageMemory(TypedValue(IDC_BASIC_WIDTH), TypedValue(IDC_BASIC_HEIGHT),
                                                  g_Stage.m_nPitch, g_Stage.m_nHeight,
                                                  cStageEditState::AvailableHistoryMemory());
    SetDlgItemTextA(m_hWnd, IDC_BASIC_MEMORY, FormatStageMemory(memory).GetStr());
    SetDlgItemTextA(m_hWnd, IDC_BASIC_UNDO_WARNING, FormatUndoWarning(memory, g_Stage.m_nUndoCount).GetStr());
}

void cStageBasicPage::ShowHiddenWidths()
{
    // Uses the typed values, so the statics follow edits before they are applied.
    const HIDDENWIDTHS hidden =
        ComputeHiddenWidths(TypedValue(IDC_BASIC_WIDTH), TypedValue(IDC_BASIC_HEIGHT), TypedValue(kLimitEdits[0]),
                            TypedValue(kLimitEdits[1]), TypedValue(kLimitEdits[2]), TypedValue(kLimitEdits[3]));
    for (int k = 0; k < kEdgeCount; ++k) {
        char szText[32];
        snprintf(szText, sizeof(szText), "隠れる幅 %d(bl)", hidden.anCells[k]);
        SetDlgItemTextA(m_hWnd, IDC_BASIC_HIDDEN_FIRST + k, szText);
    }
}

// A resize that cannot get its memory, or fails, leaves the stage at its size; the other
// values are applied all the same.
void cStageBasicPage::Apply()
{
    EditConfig.Save(kEditConfigPath);
    CtrlsToData();
    // Sizes below the minimum are raised to it: a typed width of 1 becomes kMinStageWidth.
    m_nNewWidth = std::max(m_nNewWidth, kMinStageWidth);
    m_nNewHeight = std::max(m_nNewHeight, kMinStageHeight);
    cEdStage& stage = g_Stage;
    // With the size unchanged, the other values were already written by CtrlsToData, so nothing is
    // left to do.
    if (m_nNewWidth == stage.m_nWidth && m_nNewHeight == stage.m_nHeight) return;
    // The history is dropped before measuring, so its memory counts as available.
    StageEditState.ClearHistory();
    // This matches nNeed in ComputeStageMemory: two history levels at the new pitch and height.
    const unsigned long long nNeed =
        2 * cStageEditState::HistoryLevelSize(CalcPitch(m_nNewWidth, nullptr), m_nNewHeight);
    // Only growth is checked against free memory. A shrink goes ahead without the check.
    const bool bGrows = m_nNewWidth > stage.m_nWidth || m_nNewHeight > stage.m_nHeight;
    if (bGrows && cStageEditState::AvailableHistoryMemory() < nNeed) {
        ErrorMsgf("メモリ不足により、サイズの変更に失敗しました！");
        return;
    }
    ShowWaitMessage(this, m_pModelessList, "サイズを変更しています...", "ステージサイズの変更", nullptr, 0, TRUE);
    int bResized = 0;
    // An allocation failure inside SetSize is caught and treated as a failed resize, so the wait
    // message is still closed before the error shows.
    try {
        bResized = stage.SetSize(m_nNewWidth, m_nNewHeight, EditConfig.m_nResizeHorzDir, EditConfig.m_nResizeVertDir);
    } catch (const std::bad_alloc&) {
        bResized = 0;
    }
    CloseWaitMessage();
    if (!bResized) ErrorMsgf("サイズの変更に失敗しました！");
}
