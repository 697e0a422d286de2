// The Editor's main editing window: a modeless dialog with a menu, a toolbar, a status bar,
// both scroll bars and a canvas that shows the open stage at 32 dots per cell.
#pragma once

#include "dlg.h"
#include "prjoption.h"
#include "stage_edit_state.h"

class cGroupInfoDlg;
class cPropSheet;
class cPaletteWnd;

// The first cell of a view of nViewCells that shows nCell in its middle, kept inside the stage.
int FirstViewCell(int nCell, int nStageCells, int nViewCells);

// Shift held: it widens the tools and the selection to all three layers.
bool IsShiftHeld();

class cStageEditWnd : public cDlg, public cLayerView {
public:
    explicit cStageEditWnd(cModelessList* pList);
    ~cStageEditWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void OnLayerSwitched() override;

    // Shows this window and, with a stage open, the palette windows of the current layer
    // whose shown flag is set; the others are hidden.
    void ShowForLayer();
    void HideAll();
    // The six palette windows, shown by the layer and the shown flags; the frame creates
    // them once this window is shown.
    void CreateChildWindows();
    // Redraws the palette windows of the current layer.
    void RedrawPalettes();
    // The palette window of a palette (0 common, 1 stage) and kind.
    cPaletteWnd* GetPaletteWnd(int bStage, int nKind) const;

    // An entry data sheet closed: the Editor's windows come back, the pen of the kind gets
    // the inheritance of an entry placed from the edited palette.
    void OnEntrySheetClosed(int nKind);
    void OnBlockSheetClosed() { OnEntrySheetClosed(kEntryBlock); }
    void OnCharaSheetClosed() { OnEntrySheetClosed(kEntryChara); }
    void OnItemSheetClosed() { OnEntrySheetClosed(kEntryItem); }
    // The database window or a system settings page changed what entries refer to: the
    // common palette and the stage are checked again and the windows come back.
    void OnDatabaseClosed();
    void RevalidateData();
    void OnPrjOptionClosed();

    void UpdateMenus();
    void UpdateToolButtons();
    void CheckViewMenu();
    void ToggleViewFlags(int nFirstBlockWnd, UINT nMenuId);
    void CheckLayerMenu();
    void CheckLayerButtons();
    void UpdateUndoMenu();
    void UpdateUndoButtons();
    void CheckMenu(UINT nId, BOOL bCheck);
    void SetTitle();
    // Asks whether to save a changed stage and a changed common palette before they would
    // be lost; 1 when the caller may go on, 0 after Cancel or a save that did not happen.
    int AskSave();
    // The world-map window has closed: the stage editor is in front again.
    void OnWorldMapClosed();

    // The undo history (stage_edit_mouse.cpp): a snapshot before an edit, emptied or
    // re-allocated for the open stage, each followed by the undo menu and buttons.
    void PushUndo(int nMask);
    void PushUndoForLayer();
    void ClearUndo();
    void ResizeUndo();
    void OnIdle() override;

    // Starts the Game on the open stage, or on the whole game (test_play.cpp).
    void TestPlay(BOOL bWholeGame);
    // The stage settings sheet closed: the stage is validated, the history made again for
    // its size and depth, and the windows come back (stage_edit_settings.cpp).
    void OnStageSettingsClosed();

    int IsInitialised() const { return m_bInitialised; }
    int IsHiddenByMinimise() const { return m_bHiddenByMinimise; }
    void SetHiddenByMinimise(int b) { m_bHiddenByMinimise = b; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }

private:
    void CreateBars();
    void DeleteChildWindows();
    void UpdateScrollRanges();
    void ScrollToPlayer();
    void OnDestroy(HWND hWnd);
    void OnKeyDown(WPARAM vk);
    // Mouse editing (stage_edit_mouse.cpp).
    void OnMouse(UINT uMsg);
    void CursorFromMouse();
    void PenTool(UINT uMsg);
    void LineTool(UINT uMsg);
    void RectTool(UINT uMsg);
    void FillTool(UINT uMsg);
    void SelectTool(UINT uMsg);
    void OnSelectionKey(WPARAM vk);
    // Opens the data sheet of the entry placed under the cursor (another layer's when this
    // one is empty there, switched to until the sheet closes).
    void EditEntryAtCursor();
    // Commands (stage_edit_commands.cpp).
    void OnNewStage();
    void OnOpenStage();
    void OnSaveCommonAndStage(BOOL bOverwrite);
    void OnCloseStage();
    void OnUndoRedo(bool bRedo);
    void OnClearPlaced(int nMask);
    // The stage or its palette was replaced: a fresh history, then the window is rebuilt.
    void AfterStageReplaced(int bStageChanged);
    void OnMouseWheel(WPARAM wParam);
    // The settings commands (stage_edit_settings.cpp).
    void OnStageSettings();
    void OnStageOption();
    void OnEditOption();
    void CloseStageSettings();
    void CopyToScreen(HDC hdc);
    void EnableMenuItems(const UINT* pIds, int nCount, BOOL bEnable);
    void SetButtonState(UINT nId, BYTE nState);

    cPaletteWnd* m_apPaletteWnd[2][kEntryKindCount] = {};  // [common, stage][block, chara, item]

    cGroupInfoDlg* m_pGroupInfo = nullptr;  // the group strip
    int m_nScrollX = 0;  // first visible cell column and row
    int m_nScrollY = 0;
    int m_bHiddenByMinimise = 0;
    int m_bInitialised = 0;
    cPropSheet* m_lpStageSettings = nullptr;  // the open stage settings sheet
};
