// A palette window: the entries of one list of the common or the stage palette as a grid of
// 32 x 32 pictures, 8 per row. A click picks the pen; the right button edits the entry or
// opens the entry menu; the toolbar sets the pen mode and the right-click mode; the menu
// changes the number of entries and moves ranges of them.
#pragma once

#include "dlg.h"
#include "palette_entries.h"
#include "windowpos.h"

class cPropSheet;
class cStageEditWnd;

class cPaletteWnd : public cDlg {
public:
    // pAbove: the common window of the same kind, below which a stage window opens the first
    // time (null for a common window).
    cPaletteWnd(cStageEditWnd* pStageWnd, cModelessList* pList, int bStage, int nKind, const cPaletteWnd* pAbove);
    ~cPaletteWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnIdle() override;
    void Draw() override;

    // After the number of entries changed: the height limit, the scroll range and page.
    void Relayout();
    // The toolbar shows the mode's button pressed.
    void CheckPenButtons(int nMode);
    void CheckRClickButtons(int nMode);
    // Opens the data sheet of entry n.
    void EditEntry(int n);
    // Opens a data sheet of this window's kind for the entry the edit pointer names, held by
    // this window (the previous one is deleted), with pParent as its parent.
    void OpenSheet(cDlg* pParent);
    // Deletes the sheet held here without its close notification.
    void DeleteSheet();

    int GetCount() const { return m_Entries.GetCount(); }
    const cPaletteEntries& Entries() const { return m_Entries; }

private:
    void CreateBars();
    int Rows() const;
    int MaxListHeight() const;
    // The entry under the mouse; -1 outside the grid.
    int IndexAtCursor();
    void PickAtCursor();
    void OpenEntryMenu();
    void ChangeCount();
    void MoveEntries();
    // After an entry operation: inheritance, validation, layout, the stage redrawn and,
    // with bPen, the pen taken from the selection again.
    void FollowUp(bool bPen);
    void OnDestroy();
    cPaletteWnd* Twin() const;
    void SetButtonState(UINT nId, BYTE nState);

    cStageEditWnd* m_pStageWnd;
    cPaletteEntries m_Entries;
    cEdWindowPos* m_lpWindowPos;
    cPropSheet* m_lpSheet = nullptr;  // the data sheet opened from this window
    HMENU m_hPopupMenu = nullptr;
    int m_nTopRow = 0;
    int m_bInitialised = 0;
};
