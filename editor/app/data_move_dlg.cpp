/*
 * The dialog binds its number edits and operation combo to its own fields. OK copies the controls
 * into those fields, and Apply runs MoveRange on the list that the copied cPaletteEntries names.
 * Afterwards inheritance is applied again, the palette clipboard is emptied and the change is
 * marked. m_nCount is taken once, when the dialog is built, and bounds every number edit.
 */
#include "data_move_dlg.h"

#include "data_move.h"
#include "palette_ids.h"
#include "stage_edit_state.h"

cDataMoveDlg::cDataMoveDlg(cDlg* pParent, cModelessList* pList, const cPaletteEntries& entries, int x, int y)
    : cDlg(IDD_DATA_MOVE, pParent, kWndDialog, pList), m_Entries(entries), m_nCount(entries.GetCount())
{
    SetSavedPos(x, y);
    // The order of these names is the combo index, so it must match kMoveEntries,
    // kCopyInsertEntries and kDeleteEntries.
    for (const char* pszName : {"移動", "コピー＆挿入", "削除"}) m_OperationNames.push_back(cString(pszName));
    m_vEditVal.resize(3);
    // The source numbers run from 1 to count - 1. The destination may also be count, which means
    // after the last entry.
    m_vEditVal.At(0).m_Param.Set(IDC_MOVE_FROM, &m_nFrom, 1, m_nCount - 1, IDC_MOVE_FROM_SPIN, 1);
    m_vEditVal.At(1).m_Param.Set(IDC_MOVE_TO, &m_nTo, 1, m_nCount - 1, IDC_MOVE_TO_SPIN, 1);
    m_vEditVal.At(2).m_Param.Set(IDC_MOVE_DEST, &m_nDest, 1, m_nCount, IDC_MOVE_DEST_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.SetVector(IDC_MOVE_OPERATION, &m_nOperation, &m_OperationNames, 0);
}

cDataMoveDlg::~cDataMoveDlg()
{
    End(0);
}

LRESULT cDataMoveDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // Closing the window ends it with 0, the same result as Cancel.
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return result;
}

void cDataMoveDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_MOVE_PICTURE), SW_HIDE);
    InitCtrlGroups(m_vEditVal);
    InitCtrlGroups(m_vCombo);
    DataToCtrls();
    UpdateDestEnable();
}

void cDataMoveDlg::UpdateDestEnable()
{
    if (!m_hWnd) return;
    // The combo is read directly because the choice has not yet been copied into m_nOperation when
    // a selection changes.
    const int nChoice = static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_MOVE_OPERATION, CB_GETCURSEL, 0, 0));
    if (nChoice < kMoveEntries || nChoice > kDeleteEntries) return;
    EnableCtrl(m_vEditVal, IDC_MOVE_DEST, nChoice != kDeleteEntries);
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_MOVE_OK:
        Apply();
        End(1);
        return;
    case IDC_MOVE_CANCEL:
    case IDCANCEL: End(0); return;
    }
    if (GetChangedCtrlId(wParam) && m_hWnd) UpdateDestEnable();
}

// The selection stays inside the list; the stage inherits from the moved entries by number.
void cDataMoveDlg::Apply()
{
    CtrlsToData();
    cStageEditState& state = StageEditState;
    m_Entries.ForKind([&](auto* tag) {
        auto& list = PaletteListOf(m_Entries.IsStage(), tag);
        MoveRange(list, m_nFrom, m_nTo, m_nDest, m_nOperation);
        // Only the selection in the same kind of palette, stage or common, is clamped. Deleting
        // three of ten entries moves a selected index 9 to 6.
        if (state.m_nSelPalette == m_Entries.IsStage() && state.m_nSelIndex >= list.GetSize())
            state.m_nSelIndex = list.GetSize() - 1;
    });
    if (m_Entries.IsStage()) m_Entries.ApplyStageInheritOfKind();
    else m_Entries.ApplyInheritOfKind();
    // The clipboard is emptied after every apply, whatever the operation.
    state.ClearClipboard();
    m_Entries.MarkChanged();
}
