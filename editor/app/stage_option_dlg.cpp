/*
 * The stage option dialog binds one edit to g_Stage.m_nUndoCount and one combo to
 * g_Stage.m_nWheelDir. On OK it copies the controls into the stage, and ApplyUndoDepth then makes
 * the undo history follow the new depth. The edit option dialog only ends, with 1 for OK and 0 for
 * cancel or the close box.
 */
#include "stage_option_dlg.h"

#include "comboitems.h"
#include "msgbox.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_settings_ids.h"
#include "stage_vocab.h"

int ApplyUndoDepth(cEdStage& stage, int nOldDepth, unsigned long long nAvailable)
{
    const int nNewDepth = stage.m_nUndoCount;
    // An unchanged depth keeps the existing history, so its snapshots are not lost.
    if (nNewDepth == nOldDepth) return 1;
    if (nNewDepth > nOldDepth) {
        // Only the added levels are checked, twice each for the two rings: raising the depth from
        // 2 to 5 with 1 MB levels needs 6 MB free.
        const unsigned long long nNeed = cStageEditState::HistoryLevelSize(stage.m_nPitch, stage.m_nHeight) *
                                         static_cast<unsigned long long>(nNewDepth - nOldDepth) * 2;
        if (nAvailable < nNeed) {
            stage.m_nUndoCount = nOldDepth;
            ErrorMsgf("メモリ不足により、「元に戻せる回数」が変更できませんでした！");
            return 0;
        }
    }
    // Both rings are rebuilt empty, so every undo and redo step is dropped; ResizeHistory may
    // still lower the depth, and the return value reports that.
    StageEditState.ResizeHistory(stage, nAvailable);
    return stage.m_nUndoCount == nNewDepth;
}

cStageOptionDlg::cStageOptionDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
    : cDlg(nTemplateId, pParent, nKind, pList)
{
    MakeTextTable(m_vWheelDirs, g_apszWheelDirections);
    m_vEditInt.resize(1);
    m_vEditInt.At(0).m_Param.Set(IDC_SOPT_UNDO_DEPTH, &g_Stage.m_nUndoCount, 0, 9, IDC_SOPT_UNDO_DEPTH_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.SetTable(IDC_SOPT_WHEEL_DIR, &g_Stage.m_nWheelDir, m_vWheelDirs.data(), 0);
}

cStageOptionDlg::~cStageOptionDlg() = default;

void cStageOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vCombo);
    DataToCtrls();
}

LRESULT cStageOptionDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        // WM_CLOSE ends the dialog as a cancel, after the base has handled the message.
        End(0);
        return TRUE;
    }
    return result;
}

// OK marks the stage changed whether or not a value changed.
void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DLG_CANCEL:
    case IDCANCEL: End(0); return;
    case IDC_DLG_OK: {
        // The old depth is read before CtrlsToData overwrites it, since ApplyUndoDepth compares
        // the new depth against it.
        const int nOldDepth = g_Stage.m_nUndoCount;
        CtrlsToData();
        StageEditState.m_bStageChanged = 1;
        ApplyUndoDepth(g_Stage, nOldDepth, cStageEditState::AvailableHistoryMemory());
        End(1);
        return;
    }
    }
}

cEditOptionDlg::cEditOptionDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
    : cDlg(nTemplateId, pParent, nKind, pList)
{
}

cEditOptionDlg::~cEditOptionDlg() = default;

LRESULT cEditOptionDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return result;
}

void cEditOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DLG_OK: End(1); return;
    case IDC_DLG_CANCEL:
    case IDCANCEL: End(0); return;
    }
}
