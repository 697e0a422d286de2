// The world-map editor: a modeless window in which the author paints the project's world map
// (map chips and placed events), with a menu, a toolbar, a status bar, both scroll bars and
// the palette window of the current mode beside it.
#pragma once

#include <memory>

#include "dlg.h"

class cChipPaletteDlg;
class cEventPaletteDlg;
class cEdWorldEvent;

class cWorldMapDlg : public cDlg {
public:
    cWorldMapDlg(cDlg* pParent, cModelessList* pList);
    ~cWorldMapDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnIdle() override;
    void Draw() override;

    // Writes data\WorldMap.dat; only a successful save clears the modified flag. A failed
    // save is reported. 1 when saved.
    int Save();
    // The question before unsaved changes would be lost: 1 when the caller may go on (no
    // change, No, or Yes with a successful save), 0 after Cancel or a failed save.
    int AskSave();
    // Switches the mode and shows its palette window.
    void SetMode(int nMode);
    // An undo point before an edit: the snapshot, an empty redo list, the undo states.
    void RecordUndoPoint();

private:
    void CreateBars();
    void UpdateModeMarks();
    void UpdateUndoStates();
    void OpenPalette();
    void CursorFromMouse();
    void OnMouse(UINT uMsg);
    void Pen(UINT uMsg);
    void PickUp(UINT uMsg);
    void OnUndoRedo(bool bRedo);
    void OnClear(bool bEvents);
    void OnSettings();
    void ShowPopup();
    void OnPopupCommand(UINT nId);
    void OnDestroy(HWND hWnd);
    void CopyToScreen(HDC hdc);

    int m_nScrollX = 0;  // first visible column and row
    int m_nScrollY = 0;
    int m_bInitialised = 0;
    HMENU m_hPopupMenu = nullptr;
    POINT m_ptSavedCell = {};  // the cell a pop-up command acts on
    void RedrawPalette();
    std::unique_ptr<cChipPaletteDlg> m_pChipPalette;
    std::unique_ptr<cEventPaletteDlg> m_pEventPalette;
};

// The open world-map window, or null.
cWorldMapDlg* GetWorldMapDlg();
// Opens the world-map window (a window left from before is deleted first).
void OpenWorldMapDlg(cDlg* pParent);
// The undo point of the open world-map window before an edit; nothing when none is open.
void RecordWorldMapUndoPoint();
// The world map's question when the Editor is about to end: 1 when it may go on.
int AskSaveWorldMap();
