/*
 * Edits one anime pattern's frame list in a dialog. The constructor reads the target pattern and
 * the anime-set flag from g_PatternTarget, so the caller must set that global before making the
 * dialog. It copies the frames into a work vector and binds the list and the frame, time and
 * command controls to one frame buffer. Control changes are stored into the frame buffer and the
 * list, and almost every message redraws the preview of the selected frame number.
 */
#include "anime_pattern_dlg.h"

#include "database_sheet.h"
#include "anime_sample_page.h"

// Read by the dialog's constructor; callers set it just before making the dialog.
PATTERNTARGET g_PatternTarget = {nullptr, FALSE};

cAnimePatternDlg::cAnimePatternDlg(UINT nTemplateId, cDlg* pParent, int, cModelessList* pList, cCtrl* pOwner,
                                   int nOwnerParam)
    : cRecordDlg(nTemplateId, pParent, kWndDialog, pList, pOwner, nOwnerParam),
      m_pTarget(g_PatternTarget.pPattern),
      m_bFromAnimeSet(g_PatternTarget.bFromAnimeSet),
      m_nStateRow(AnimeSetStateRow())
{
    SetMetrics(0, 0, 0, 0, 0, 0, 0, FALSE, 0, 0, 0, 0);
    // A pattern without frames gets one, also when the dialog is then cancelled.
    if (m_pTarget->m_vFrames.empty()) m_pTarget->m_vFrames.push_back(cEdAnimeFrame());
    m_vWork = m_pTarget->m_vFrames;
    m_vList.resize(1);
    m_vList.At(0).m_Param.Set(IDC_PATTERN_LIST, &m_pTarget->m_vFrames, &m_vWork, &m_Frame, TRUE, AnimeFrameItemText,
                              FALSE, 1, 99, 0, TRUE, FALSE);
    m_vEditInt.resize(2);
    // A frame number runs from 0 to 299 and a display time from 1 to 9999.
    m_vEditInt.At(0).m_Param.Set(IDC_PATTERN_FRAME, &m_Frame.m_nFrame, 0, 299, IDC_PATTERN_FRAME_SPIN, 1);
    m_vEditInt.At(1).m_Param.Set(IDC_PATTERN_TIME, &m_Frame.m_nTime, 1, 9999, IDC_PATTERN_TIME_SPIN, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_PATTERN_EXEC, &m_Frame.m_bExecCommand);
    m_vBitmap.resize(1);
    m_vBitmap.At(0).m_Param.Set(IDC_PREVIEW, 32, 32);
}

cAnimePatternDlg::~cAnimePatternDlg()
{
    // Destruction ends the dialog with result 0, as Cancel does.
    End(0);
}

void cAnimePatternDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vList);
    AttachValueCtrls();
    List().InitMenu(IDR_FRAME_LIST_ACCEL, IDR_FRAME_LIST_MENU, 1, 1);
    // The first frame is selected; the constructor guarantees there is at least one.
    List().SelectOnly(0, TRUE);
    // The states of a basic anime set run no commands.
    if (m_bFromAnimeSet) EnableItem(IDC_PATTERN_EXEC, FALSE);
    DataToCtrls();
    // Set last, so control notifications during setup are not stored as edits (OnCommand and
    // DrawPreview check it).
    m_bInitialised = 1;
}

void cAnimePatternDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    // While the dialog refreshes its controls, a command is not treated as an edit: only the list
    // is redrawn.
    if (IsRefreshing()) {
        RedrawList();
        return;
    }
    cCtrlList<cEdAnimeFrame>& list = List();
    switch (wId) {
    case IDC_PATTERN_OK:
        // OK takes the control values into the data before ending with IDOK; Cancel and the close
        // command end with 0.
        CtrlsToData();
        End(IDOK);
        return;
    case IDC_PATTERN_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_PATTERN_INSERT:
        // Insert and delete act only on a click, and refresh the other controls only when the list
        // reports a change.
        if (wCode == BN_CLICKED && list.InsertNew()) RefreshOthers(&list);
        break;
    case IDC_PATTERN_DELETE:
        if (wCode == BN_CLICKED && list.Delete(-1, FALSE)) RefreshOthers(&list);
        break;
    // A change of the frame number redraws the preview at once.
    case IDC_PATTERN_FRAME: DrawPreview(); break;
    case IDC_PATTERN_LIST:
        if (wCode == LBN_SELCHANGE) RefreshOthers(&list);
        break;
    }
    // The list's keyboard and menu commands also refresh the other controls when handled.
    if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) RefreshOthers(&list);
    // Once initialised, any control change is stored into the frame buffer and then into the
    // list's edited row.
    if (m_bInitialised && GetChangedCtrlId(wParam)) {
        StoreValueCtrls();
        list.StoreEdit();
    }
    RedrawList();
}

INT_PTR cAnimePatternDlg::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first; WM_CLOSE then ends the dialog with 0, like Cancel.
    const INT_PTR result = cRecordDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU: List().OnContextMenu(wParam, lParam); break;
    case WM_CLOSE:
        End(0);
        return TRUE;
    }
    // Every other message redraws the preview, unless the window is gone or being destroyed.
    if (m_hWnd && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) DrawPreview();
    return result;
}

void cAnimePatternDlg::DrawPreview()
{
    if (!m_bInitialised || m_vBitmap.empty()) return;
    cCtrlEditVal<int>& frame = m_vEditInt.At(0).m_Ctrl;
    // The flying shift of the basic anime set page counts for its flying states, whichever
    // page opened the dialog.
    const int nShift = (m_nStateRow == 2 || m_nStateRow == 3) ? AnimeSetShownFlyShift() : 0;
    // The drawn frame is the start frame plus the clamped frame number plus the shift; e.g. start
    // 2, frame 5 and a flying state with shift 10 draw frame 17.
    DrawSampleFrame(&m_vBitmap.At(0).m_Ctrl, m_pTarget->m_nSampleKind, m_pTarget->m_nSampleNo,
                    m_pTarget->m_nStartFrame + frame.Clamp(frame.GetValue()) + nShift);
}
