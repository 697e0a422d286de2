/*
 * The event palette lists g_WorldMap's event templates in a list bound to that vector. Three check
 * boxes edit EditConfig, and four buttons insert, edit, delete and set the count. Refresh copies
 * the selected template into WorldMapEditState as a one-cell event brush, or clears the brush, so
 * the map paints what the list shows. Inserting and editing open cWorldEventDlg through the list's
 * item edit. Copies made in the list also fill the map's clipboard. The window ignores WM_CLOSE
 * and saves its place to EditConfig on WM_DESTROY once initialised.
 */
#include "event_palette_dlg.h"

#include "editor_globals.h"
#include "editor_records.h"
#include "inputdlg.h"
#include "project_paths.h"
#include "resource.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"
#include "worldmap_edit_state.h"
#include "worldmap_ids.h"
#include "world_event_dlg.h"

namespace {

// The list and the count dialog share these bounds of 1 to 99 templates.
constexpr int kMinTemplates = 1;
constexpr int kMaxTemplates = 99;
constexpr WORD kListAccelTable = 108;
constexpr WORD kListPopupMenu = 115;
// Ctrl+I and the pop-up's "新規挿入": the palette inserts through the event dialog itself.
constexpr WORD kInsertKey = 40033;
constexpr WORD kInsertMenu = 40042;
// The item edit's mode that disables the other modeless windows during the dialog.
constexpr int kEditDisablesOthers = 2;

void TemplateText(cString* pOut, int, const cEdWorldEvent* pEvent)
{
    // The row text is the template's name; the index argument is unused.
    pOut->Format("%s", pEvent->m_strName.GetStr());
}

}  // namespace

cEventPaletteDlg::cEventPaletteDlg(cDlg* pParent, cModelessList* pList)
    : cDlg(IDD_EVENT_PALETTE, pParent, kWndDialog, pList)
{
    const cEdWindowPos& pos = EditConfig.m_aWindowPos[kWndEventPalette];
    // Without a saved position the palette opens against the stage-edit window's right edge, 10
    // dots below its top.
    if (pos.m_bValid) {
        SetSavedPos(pos.m_nX, pos.m_nY);
    } else if (g_pStageEditWnd && g_pStageEditWnd->GetHwnd()) {
        RECT rc = {};
        GetWindowRect(g_pStageEditWnd->GetHwnd(), &rc);
        SetSavedPos(rc.right, rc.top + 10);
    }
    SetMetrics(0, 0, 0, 0, 640, 480, 0, FALSE, 0, 0, 0, 0);
    m_vList.resize(1);
    m_vList.At(0).m_Param.Set(IDC_EP_LIST, nullptr, &g_WorldMap.m_vTemplates, &m_Edit, TRUE, TemplateText, TRUE,
                              kMinTemplates, kMaxTemplates, 0, TRUE, FALSE);
    m_vCheck.resize(3);
    m_vCheck.At(0).m_Param.Set(IDC_EP_EDIT_PLACED, &EditConfig.m_bEditPlacedEvent);
    m_vCheck.At(1).m_Param.Set(IDC_EP_EDIT_BEFORE, &EditConfig.m_bEditBeforePlacing);
    m_vCheck.At(2).m_Param.Set(IDC_EP_AUTO_NUMBERS, &EditConfig.m_bAutoWorldNumbers);
    m_vButton.resize(4);
    m_vButton.At(0).m_Param.Set(IDC_EP_INSERT);
    m_vButton.At(1).m_Param.Set(IDC_EP_EDIT);
    m_vButton.At(2).m_Param.Set(IDC_EP_DELETE);
    m_vButton.At(3).m_Param.Set(IDC_EP_COUNT);
}

cEventPaletteDlg::~cEventPaletteDlg()
{
    Destroy();
}

void cEventPaletteDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_CANVAS), SW_HIDE);
    InitCtrlGroups(m_vList);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    // OnCommand treats 40001 and 40009 here, and 40038 and 40039 in the pop-up below, as copies.
    List().BindAccelerators(kListAccelTable, 40009, 40001, 40007, 0, 0, 0, 40032);
    List().BindPopupMenu(kListPopupMenu, 40038, 40039, 40040, 0, 0, 0, 40043);
    DataToCtrls();
    const int nRow = WorldMapEditState.m_nListRow;
    // The row kept in WorldMapEditState is selected again only when it is still in range.
    if (nRow >= 0 && nRow < g_WorldMap.m_vTemplates.GetSize()) List().SelectOnly(nRow, TRUE);
    // This is set before Refresh, which returns early until it is set.
    m_bInitialised = 1;
    Refresh();
}

LRESULT cEventPaletteDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY: OnDestroy(hWnd); return 1;
    case WM_CLOSE: return 1;  // the palette closes only with the world map or a mode change
    // Right clicks go to the list's own context menu.
    case WM_CONTEXTMENU: List().OnContextMenu(wParam, lParam); return 1;
    default: return result;
    }
}

void cEventPaletteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    cCtrlList<cEdWorldEvent>& list = List();
    bool bRefresh = true;
    switch (wId) {
    case IDC_EP_INSERT:
    case kInsertKey:
    case kInsertMenu: OnInsert(); break;
    case IDC_EP_EDIT: EditTemplate(FALSE); break;
    case IDC_EP_DELETE: list.Delete(list.GetCurSel(), FALSE); break;
    case IDC_EP_COUNT: OnDataCount(); break;
    case IDC_EP_LIST:
        if (HIWORD(wParam) == LBN_DBLCLK) EditTemplate(FALSE);
        // Among list notifications, only a selection change or a double click refreshes the brush.
        bRefresh = HIWORD(wParam) == LBN_SELCHANGE || HIWORD(wParam) == LBN_DBLCLK;
        break;
    case IDC_EP_EDIT_PLACED:
    case IDC_EP_EDIT_BEFORE:
    case IDC_EP_AUTO_NUMBERS:
        CtrlsToData();
        break;
    default: {
        // Unknown commands are tried first as list accelerators, then as pop-up commands; the
        // brush is refreshed only if one of them ran.
        const BOOL bRan = list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam);
        bRefresh = bRan != 0;
        const bool bCopied = wId == 40001 || wId == 40009 || wId == 40038 || wId == 40039;
        // Only a copy that took a record fills the map's clipboard.
        if (bRan && bCopied && !list.GetClip().empty()) {
            // Only the first copied record becomes the map's clipboard.
            WorldMapEditState.m_Clipboard = list.GetClip()[0];
            WorldMapEditState.m_bClipboard = 1;
        }
        break;
    }
    }
    if (bRefresh) Refresh();
    // The list is redrawn after every command, whether or not the brush was refreshed.
    RedrawList();
}

// A new default template is kept only when its dialog ends with OK.
void cEventPaletteDlg::OnInsert()
{
    cCtrlList<cEdWorldEvent>& list = List();
    if (!list.InsertNew()) return;
    RedrawList();
    // EditTemplate returns 0 when there is no valid row, which also counts as not OK, so the new
    // row is removed.
    if (EditTemplate(TRUE) != IDOK) list.Delete(list.GetCurSel(), TRUE);
}

// The event dialog on the current template through the list's item edit (which shows the
// edited row again), the other modeless windows disabled meanwhile.
int cEventPaletteDlg::EditTemplate(BOOL bNew)
{
    cCtrlList<cEdWorldEvent>& list = List();
    const int nIndex = list.GetCurDataIndex();
    // A current row outside the templates opens nothing and returns 0.
    if (nIndex < 0 || nIndex >= g_WorldMap.m_vTemplates.GetSize()) return 0;
    EDITDLG_PARAM request;
    request.pRecord = &g_WorldMap.m_vTemplates[static_cast<size_t>(nIndex)];
    request.bNew = bNew;
    cDlg* pDlg = nullptr;
    return list.EditItem<cWorldEventDlg>(&pDlg, IDD_WORLD_EVENT, &request, m_pModelessList, kEditDisablesOthers, 0,
                                         nullptr);
}

void cEventPaletteDlg::OnDataCount()
{
    int n = g_WorldMap.m_vTemplates.GetSize();
    // The count is changed only when InputNumber returns nonzero, within 1 … 99.
    if (InputNumber(this, m_pModelessList, &n, kMinTemplates, kMaxTemplates, "データ数", &m_vButton.At(3).m_Ctrl, 0))
        List().SetDataNum(n);
}

void cEventPaletteDlg::Refresh()
{
    if (!m_bInitialised) return;
    cWorldMapEditState& state = WorldMapEditState;
    const int nIndex = List().GetCurDataIndex();
    // m_nListRow keeps the list row, while m_nSelection keeps the data index that row shows.
    state.m_nListRow = List().GetCurSel();
    if (nIndex < 0 || nIndex >= g_WorldMap.m_vTemplates.GetSize()) {
        state.m_nSelection = -1;
        // A zero brush size leaves the map nothing to paint.
        state.m_nBrushWidth = state.m_nBrushHeight = 0;
    } else {
        state.m_nSelection = nIndex;
        state.m_EventBrush = g_WorldMap.m_vTemplates[static_cast<size_t>(nIndex)];
        state.m_nBrushWidth = state.m_nBrushHeight = 1;
    }
    // Every refresh marks the world map changed, even a plain change of selection.
    StageEditState.m_bWorldMapChanged = 1;
}

void cEventPaletteDlg::SetClipboard(const cEdWorldEvent& event)
{
    // This puts one record into the list's clip, the reverse of the copy path in OnCommand.
    List().SetClip(cVector<cEdWorldEvent>{event});
}

void cEventPaletteDlg::Draw()
{
    RedrawList();
}

void cEventPaletteDlg::OnDestroy(HWND hWnd)
{
    if (m_bInitialised) {
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        // The whole window's size is saved here, while the chip palette saves its client size.
        EditConfig.m_aWindowPos[kWndEventPalette].Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        EditConfig.Save(kEditConfigPath);
    }
    m_bInitialised = 0;
}
