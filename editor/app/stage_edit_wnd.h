// The Editor's main editing window: a modeless dialog with a menu, a toolbar, a status bar,
// both scroll bars and a canvas that shows the open stage at 32 dots per cell.
#pragma once

#include "dlg.h"
#include "stage_edit_state.h"

// The first cell of a view of nViewCells that shows nCell in its middle, kept inside the stage.
int FirstViewCell(int nCell, int nStageCells, int nViewCells);

class cStageEditWnd : public cDlg, public cLayerView {
public:
    explicit cStageEditWnd(cModelessList* pList);
    ~cStageEditWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void OnLayerSwitched() override;

    // Shows this window (the palette windows of the current layer join it).
    void ShowForLayer();
    void HideAll();

    void UpdateMenus();
    void UpdateToolButtons();
    void CheckViewMenu();
    void CheckLayerMenu();
    void CheckLayerButtons();
    void UpdateUndoMenu();
    void UpdateUndoButtons();
    void CheckMenu(UINT nId, BOOL bCheck);
    void SetTitle();
    // Asks what to do with unsaved work before the window or the Editor closes; 1 when
    // closing may go on. The stage and the common palette cannot be changed yet, so there
    // is nothing to ask.
    int AskSave();

    int IsInitialised() const { return m_bInitialised; }
    int IsHiddenByMinimise() const { return m_bHiddenByMinimise; }
    void SetHiddenByMinimise(int b) { m_bHiddenByMinimise = b; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }

private:
    void CreateBars();
    void PlaceCanvas();
    void UpdateScrollRanges();
    void ScrollToPlayer();
    void OnDestroy(HWND hWnd);
    void OnKeyDown(WPARAM vk);
    void OnMouseWheel(WPARAM wParam);
    void CopyToScreen(HDC hdc);
    void EnableMenuItems(const UINT* pIds, int nCount, BOOL bEnable);
    void SetButtonState(UINT nId, BYTE nState);

    int m_nScrollX = 0;  // first visible cell column and row
    int m_nScrollY = 0;
    int m_bHiddenByMinimise = 0;
    int m_bInitialised = 0;
};
