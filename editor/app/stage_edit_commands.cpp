// The stage-edit window's commands on the stage as a whole: new, open, save and close, undo
// and redo, clearing the placed data, and the save question before work would be lost.
#include "stage_edit_wnd.h"

#include <memory>

#include "editor_frame.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "new_stage_dlg.h"
#include "palette.h"
#include "report.h"
#include "project_paths.h"
#include "stage.h"
#include "stage_files.h"

namespace {

const char kClearCaption[] = "データクリアの確認";

// Rebuilds the grid through Recreate at its present cell count, so the stage keeps its size.
template <class T>
void EmptyGrid(cVector<T>& grid)
{
    const size_t nCells = grid.size();
    Recreate(grid, nCells);
}

}  // namespace

// The shared tail of new, open and close: the undo history is resized for the replacement stage,
// the window rebuild is posted rather than run now, and the change flag is set from the caller.
void cStageEditWnd::AfterStageReplaced(int bStageChanged)
{
    ResizeUndo();
    PostMessageA(g_hMainWnd, kMsgRebuildStageWindow, 1, 0);
    StageEditState.m_bStageChanged = bStageChanged;
}

void cStageEditWnd::OnNewStage()
{
    // AskSave returning 0 (Cancel, or a failed save) leaves the current stage untouched; a dialog
    // that does not succeed skips the tail too.
    if (!AskSave()) return;
    auto pDlg = std::make_unique<cNewStageDlg>(this, &g_ModelessList);
    if (pDlg->DoModal(kRunDisableOthers)) AfterStageReplaced(0);
}

void cStageEditWnd::OnOpenStage()
{
    if (!AskSave()) return;
    if (OpenStage(this)) AfterStageReplaced(0);
}

void cStageEditWnd::OnSaveCommonAndStage(BOOL bOverwrite)
{
    // The common palette is saved whatever the stage save returns; the change flag is cleared only
    // when the stage save succeeds, and the title is refreshed either way.
    SaveCommonPalette();
    if (SaveStage(this, bOverwrite)) StageEditState.m_bStageChanged = 0;
    SetTitle();
}

void cStageEditWnd::OnCloseStage()
{
    if (!AskSave()) return;
    SetWaitCursor();
    StageEditState.m_bStageOpen = 0;
    StageEditState.m_strStagePath.Set("");
    g_Stage.SetDefault();
    AfterStageReplaced(0);
    SetArrowCursor();
}

void cStageEditWnd::OnUndoRedo(bool bRedo)
{
    WriteDebugLogf("%s !!!", bRedo ? "Redo" : "Undo");
    // The log line is written even when no stage is open; the undo or redo itself only runs with
    // one, and then always marks the stage changed.
    if (!StageEditState.m_bStageOpen) return;
    if (bRedo) StageEditState.Redo(g_Stage);
    else StageEditState.Undo(g_Stage);
    UpdateUndoButtons();
    UpdateUndoMenu();
    RedrawPalettes();
    StageEditState.m_bStageChanged = 1;
}

void cStageEditWnd::OnClearPlaced(int nMask)
{
    // Indexed by the undo mask; an index without a question makes the check below return, so only
    // masks with a question can clear anything.
    static const char* const kQuestions[] = {
        nullptr,
        "全てのブロックをクリアしますか？",
        "全てのキャラをクリアしますか？",
        nullptr,
        "全てのアイテムをクリアしますか？",
        nullptr,
        nullptr,
        "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？",
    };
    if (!StageEditState.m_bStageOpen || nMask <= 0 || nMask > kUndoAll || !kQuestions[nMask]) return;
    if (MsgBox(m_hWnd, kQuestions[nMask], kClearCaption, MB_YESNO) != IDYES) return;
    // The snapshot is taken before the grids are emptied so the clear can be undone.
    PushUndo(nMask);
    if (nMask & kUndoBlocks) EmptyGrid(g_Stage.m_vBlock);
    if (nMask & kUndoCharas) EmptyGrid(g_Stage.m_vChara);
    if (nMask & kUndoItems) EmptyGrid(g_Stage.m_vItem);
    StageEditState.m_bStageChanged = 1;
}

void cStageEditWnd::OnWorldMapClosed()
{
    g_nEditorMode = 0;
    ShowForLayer();
    g_ModelessList.EnableAll(TRUE);
}

// Yes saves and goes on only when the save happened; No goes on without saving; Cancel stops.
int cStageEditWnd::AskSave()
{
    cStageEditState& state = StageEditState;
    if (state.m_bStageOpen && state.m_bStageChanged) {
        switch (MessageBoxA(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL)) {
        case IDCANCEL: return 0;
        case IDYES:
            if (!SaveStage(this, TRUE)) return 0;
            state.m_bStageChanged = 0;
            SetTitle();
            break;
        default: break;
        }
    }
    // The common palette is asked about even when no stage is open; Yes followed by a failed save
    // stops like Cancel.
    if (state.m_bCommonChanged) {
        switch (MessageBoxA(m_hWnd, "コモンパレットが変更された可能性があります。\n保存しますか？", "保存確認",
                            MB_YESNOCANCEL)) {
        case IDCANCEL: return 0;
        case IDYES:
            if (!SaveCommonPalette()) return 0;
            break;
        default: break;
        }
    }
    return 1;
}
