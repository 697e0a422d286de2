/*
 * A modal dialog that edits one world-map event through a working copy, m_Work; the target is
 * overwritten only on OK, after an undo point. The page list control holds the event's pages and
 * loads the selected one into m_Page, to which the edits, combos and checks are bound. Each value
 * change is read from the controls into m_Page and stored in the list at once; ShowPage holds this
 * back while the controls switch to another page. ApplyEnableRules disables the controls that the
 * page's type or variable choice makes meaningless.
 */
#include "world_event_dlg.h"

#include <memory>

#include "editor_globals.h"
#include "editor_records.h"
#include "filedialogs.h"
#include "inputdlg.h"
#include "project_paths.h"
#include "stage_edit_state.h"
#include "valinfo.h"
#include "variable_rename.h"
#include "worldmap_ids.h"
#include "worldmap_paint.h"
#include "worldmap_wnd.h"

namespace {

constexpr int kMaxPages = 99;
constexpr int kNameBytes = 20;  // the record file's limit of names
constexpr WORD kListAccelTable = 108;
constexpr WORD kListPopupMenu = 115;

// The label of each entry in the page list.
void PageText(cString* pOut, int, const cEdWorldEventPage* pPage)
{
    pOut->Format("ワールド番号 %d", pPage->m_nWorldNo);
}

// The labels are refilled from the global strings into function-local static arrays, so the
// pointer a combo keeps stays valid after the call.
const cString* TableOf(const char* const* ppsz, cString* pOut, int nCount)
{
    for (int i = 0; i < nCount; ++i) pOut[i].Set(ppsz[i]);
    return pOut;
}

const cString* EventTypes()
{
    static cString s_a[4];
    return TableOf(g_apszWorldEventTypes, s_a, 4);
}

const cString* GameClears()
{
    static cString s_a[4];
    return TableOf(g_apszWorldGameClear, s_a, 4);
}

const cString* Comparisons()
{
    static cString s_a[7];
    return TableOf(g_apszWorldComparisons, s_a, 7);
}

const cBitmap* EventSheet()
{
    // Null when the project bitmaps lack the sheet; the preview then stays black, and the graphic
    // combo gets one item.
    return kBmpWorldEvents < ProjectBitmaps.GetSize() ? &ProjectBitmaps[kBmpWorldEvents] : nullptr;
}

}  // namespace

int EditWorldEvent(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pEvent)
{
    auto pDlg = std::make_unique<cWorldEventDlg>(pParent, pList, pEvent);
    // The dialog is deleted when DoModal returns, whatever the answer.
    return pDlg->DoModal(kRunDisableOthers);
}

cWorldEventDlg::cWorldEventDlg(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pTarget)
    : cWorldEventDlg(pParent, pList, pTarget, nullptr, 0)
{
}

cWorldEventDlg::cWorldEventDlg(UINT, cDlg* pParent, int, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                               cCtrl* pOwner, int nOwnerParam)
    : cWorldEventDlg(pParent, pList, static_cast<cEdWorldEvent*>(pRequest->pRecord), pOwner, nOwnerParam)
{
}

cWorldEventDlg::cWorldEventDlg(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pTarget, cCtrl* pOwner,
                               int nOwnerParam)
    : cDlg(IDD_WORLD_EVENT, pParent, kWndDialog, pList, pOwner, nOwnerParam), m_pTarget(pTarget), m_Work(*pTarget)
{
    SetMetrics(0, 0, 100, 100, 640, 480, 0, FALSE, 0, 0, 0, 0);
    const cBitmap* pSheet = EventSheet();
    // Example: a sheet 96 pixels high has 3 rows, giving items "1" to "3"; combo index i selects
    // row i. A sheet under 32 pixels high still gives one item.
    const int nGraphics = pSheet && pSheet->GetHeight() >= 32 ? pSheet->GetHeight() / 32 : 1;
    for (int i = 1; i <= nGraphics; ++i) m_vGraphicItems.push_back(cString(std::to_string(i)));
    BuildVariableItems();
    m_vList.resize(1);
    // The list keeps from 1 to kMaxPages pages; m_Page is the edit buffer of the selected one.
    m_vList.At(0).m_Param.Set(IDC_WE_PAGES, &m_Work.m_vPages, &m_vPages, &m_Page, TRUE, PageText, TRUE, 1, kMaxPages, 0,
                              TRUE, FALSE);
    m_vEditStr.resize(3);
    m_vEditStr.At(0).m_Param.Set(IDC_WE_NAME, &m_Work.m_strName, kNameBytes, FALSE);
    m_vEditStr.At(1).m_Param.Set(IDC_WE_WORLD_NAME, &m_Page.m_strWorldName, kNameBytes, FALSE);
    m_vEditStr.At(2).m_Param.Set(IDC_WE_START_STAGE, &m_Page.m_strStartStage, MAX_PATH, FALSE);
    m_vEditVal.resize(4);
    m_vEditVal.At(0).m_Param.Set(IDC_WE_WORLD_NO, &m_Page.m_nWorldNo, 0, 999, IDC_WE_WORLD_NO_SPIN, 1);
    m_vEditVal.At(1).m_Param.Set(IDC_WE_REQUIRED, &m_Page.m_nRequiredWorld, 0, 999, IDC_WE_REQUIRED_SPIN, 1);
    // Condition values and total scores range over ±999999; world numbers range from 0 to 999.
    m_vEditVal.At(2).m_Param.Set(IDC_WE_VALUE, &m_Page.m_nCondValue, -999999, 999999, IDC_WE_VALUE_SPIN, 1);
    m_vEditVal.At(3).m_Param.Set(IDC_WE_SCORE, &m_Page.m_nRequiredTotalScore, -999999, 999999, IDC_WE_SCORE_SPIN, 1);
    m_vCombo.resize(5);
    m_vCombo.At(0).m_Param.SetTable(IDC_WE_TYPE, &m_Page.m_nType, EventTypes(), 0);
    m_vCombo.At(1).m_Param.SetVector(IDC_WE_GRAPHIC, &m_Page.m_nGraphic, &m_vGraphicItems, 0);
    m_vCombo.At(2).m_Param.SetTable(IDC_WE_GAME_CLEAR, &m_Page.m_nGameClear, GameClears(), 0);
    m_vCombo.At(3).m_Param.SetVector(IDC_WE_VARIABLE, &m_Page.m_nCondVar, &m_vVariableItems, 0);
    m_vCombo.At(4).m_Param.SetTable(IDC_WE_COMPARISON, &m_Page.m_nComparison, Comparisons(), 0);
    m_vCheck.resize(2);
    m_vCheck.At(0).m_Param.Set(IDC_WE_PASSABLE, &m_Page.m_bPassableUncleared);
    m_vCheck.At(1).m_Param.Set(IDC_WE_PLAYABLE, &m_Page.m_bPlayableAfterClear);
    m_vButton.resize(4);
    m_vButton.At(0).m_Param.Set(IDC_WE_INSERT);
    m_vButton.At(1).m_Param.Set(IDC_WE_DELETE);
    m_vButton.At(2).m_Param.Set(IDC_WE_BROWSE);
    m_vButton.At(3).m_Param.Set(IDC_WE_RENAME);
}

cWorldEventDlg::~cWorldEventDlg()
{
    Destroy();
}

// Item 0 is no condition; item i names common variable i.
void cWorldEventDlg::BuildVariableItems()
{
    m_vVariableItems.clear();
    m_vVariableItems.push_back(cString("変数条件なし"));
    for (int i = 1; i < g_vValInfo.GetSize(); ++i) {
        cString item;
        item.Format("%03d %s", i, g_vValInfo[static_cast<size_t>(i)].m_strName.GetStr());
        m_vVariableItems.push_back(item);
    }
}

void cWorldEventDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The second DataToCtrls shows page 0, which SetCurSel has loaded into m_Page. m_bInitialised
    // is set only afterwards, so OnCommand ignores the notifications this filling raises.
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vList);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vEditVal);
    InitCtrlGroups(m_vCombo);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    Pages().InitMenu(kListAccelTable, kListPopupMenu, 1, 1);
    DataToCtrls();
    Pages().SetCurSel(0, TRUE);
    DataToCtrls();
    m_bInitialised = 1;
    ApplyEnableRules();
}

LRESULT cWorldEventDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handles every message first; the cases below replace its result.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    // Closing the window acts like Cancel.
    case WM_CLOSE: End(0); return TRUE;
    case WM_CONTEXTMENU: Pages().OnContextMenu(wParam, lParam); return TRUE;
    case WM_DRAWITEM:
        if (wParam == IDC_WE_PREVIEW) {
            const DRAWITEMSTRUCT* p = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            DrawPreview(p->hDC, p->rcItem);
            return TRUE;
        }
        break;
    default: break;
    }
    return result;
}

// The event-sheet cell of the page: column 0 with a world number, 1 without.
void cWorldEventDlg::DrawPreview(HDC hdc, const RECT& rc)
{
    FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const cBitmap* pSheet = EventSheet();
    if (!pSheet || !pSheet->GetDC()) return;
    // Example: graphic 2 with world number 5 copies from (0,64); with world number 0 it copies
    // from (32,64). Each copy is a 32×32 cell.
    BitBlt(hdc, rc.left, rc.top, 32, 32, pSheet->GetDC(), m_Page.m_nWorldNo ? 0 : 32, m_Page.m_nGraphic * 32, SRCCOPY);
}

void cWorldEventDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // Notifications raised during setup or by ShowPage store nothing.
    if (!m_bInitialised || m_bShowingPage) return;
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    cCtrlList<cEdWorldEventPage>& pages = Pages();
    switch (wId) {
    case IDOK: OnOk(); return;
    case IDCANCEL: End(0); return;
    case IDC_WE_INSERT:
        if (pages.InsertNew()) ShowPage();
        break;
    case IDC_WE_DELETE:
        if (pages.Delete(-1, FALSE)) ShowPage();
        break;
    case IDC_WE_PAGES:
        if (wCode == LBN_SELCHANGE) ShowPage();  // the kit has loaded the chosen page
        break;
    case IDC_WE_BROWSE:
        BrowseFileIntoEdit(m_hWnd, IDC_WE_START_STAGE, "data\\stg4", "ステージファイルの選択", "StageFile ( *.stg4_* )",
                           "stg4_*");
        break;
    case IDC_WE_RENAME: OnRenameVariable(); break;
    default:
        // Covers the page list's shortcut keys and popup menu; when one of them changes the list,
        // the resulting page is shown.
        if (pages.OnAccelCommand(wParam) || pages.OnMenuCommand(wParam)) ShowPage();
        break;
    }
    // Every value change goes into the page being edited at once.
    const bool bValueChange = wCode == EN_CHANGE || wCode == CBN_SELCHANGE || wCode == BN_CLICKED;
    // A selection change in the page list is left out, because loading another page is not an
    // edit.
    if (bValueChange && wId != IDC_WE_PAGES) {
        CtrlsToData();
        pages.StoreEdit();
    }
    // The graphic, the world number and the chosen page decide the preview.
    if (wId == IDC_WE_GRAPHIC || wId == IDC_WE_WORLD_NO || wId == IDC_WE_PAGES)
        InvalidateRect(GetDlgItem(m_hWnd, IDC_WE_PREVIEW), nullptr, FALSE);
    // ApplyEnableRules writes the world number with SetDlgItemInt, which raises that edit's
    // EN_CHANGE. Skipping the rules for that control keeps them from running inside themselves.
    if (wId != IDC_WE_WORLD_NO) ApplyEnableRules();
    RedrawList();
}

// The page in the edit copy shown in the page's controls: the changes they report meanwhile
// are the dialog's own, which must not store the controls still showing the page before.
void cWorldEventDlg::ShowPage()
{
    m_bShowingPage = 1;
    RefreshOtherCtrls(0, &Pages());
    m_bShowingPage = 0;
}

// The value and comparison need a variable; roads and walls have no world.
void cWorldEventDlg::ApplyEnableRules()
{
    const BOOL bVariable = m_Page.m_nCondVar != 0;
    EnableWindow(GetDlgItem(m_hWnd, IDC_WE_VALUE), bVariable);
    EnableWindow(GetDlgItem(m_hWnd, IDC_WE_VALUE_SPIN), bVariable);
    EnableWindow(GetDlgItem(m_hWnd, IDC_WE_COMPARISON), bVariable);
    const BOOL bWorld = m_Page.m_nType == 0;
    const WORD aWorldOnly[] = {IDC_WE_WORLD_NO, IDC_WE_WORLD_NO_SPIN, IDC_WE_WORLD_NAME, IDC_WE_START_STAGE,
                               IDC_WE_BROWSE,   IDC_WE_PASSABLE,     IDC_WE_PLAYABLE,   IDC_WE_GAME_CLEAR};
    for (WORD wId : aWorldOnly) EnableWindow(GetDlgItem(m_hWnd, wId), bWorld);
    // Roads and walls keep world number 0; the value is stored in the list and shown, so the
    // control and the page agree.
    if (!bWorld && m_Page.m_nWorldNo != 0) {
        m_Page.m_nWorldNo = 0;
        Pages().StoreEdit();
        SetDlgItemInt(m_hWnd, IDC_WE_WORLD_NO, 0, TRUE);
    }
}

void cWorldEventDlg::OnRenameVariable()
{
    // Common variables only, and the new name is saved at once. A condition variable of 0 beeps
    // and renames nothing.
    if (RenameVariable(this, m_pModelessList, &m_vButton.At(3).m_Ctrl, 0, m_Page.m_nCondVar, TRUE) != IDOK) return;
    // The combo is given the rebuilt items so that it shows the new name.
    BuildVariableItems();
    m_vCombo.At(3).m_Ctrl.SetItemVector(&m_vVariableItems);
}

void cWorldEventDlg::OnOk()
{
    // Controls go into m_Page, m_Page into its list entry, then the list into m_Work, so the last
    // unstored edit is included.
    CtrlsToData();
    Pages().StoreEdit();
    Pages().CtrlToData();  // the list's pages into the working event
    // The undo point is recorded while the world map still holds the old event.
    RecordWorldMapUndoPoint();
    *m_pTarget = m_Work;
    StageEditState.m_bWorldMapChanged = 1;
    End(IDOK);
}
