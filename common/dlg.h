// The base of every dialog and property page: runs its template modal or modeless, binds
// the dialog's controls and routes commands, notifications, scroll messages and keys to
// them, keeps the dialog's own scroll bars and installs the keyboard hook for its window.
#pragma once

#include "containers.h"
#include "ctrl.h"
#include "ctrlbitmap.h"
#include "ctrlscroll.h"
#include "hook.h"
#include "wnd.h"

class cDlg;
class cPropSheet;

// Run flags of DoModal and Create: hide or disable every other modeless window meanwhile.
enum : int { kRunHideOthers = 2, kRunDisableOthers = 4 };

// The control ids the dialogs give their own horizontal and vertical scroll bars.
void SetScrollBarIds(int nHorzId, int nVertId);

// The registry of open modeless dialogs and modeless property sheets.
class cModelessList {
public:
    cModelessList() = default;
    cModelessList(const cModelessList&) = delete;
    cModelessList& operator=(const cModelessList&) = delete;

    // Registers a dialog once; a dialog already listed is not added again.
    void Add(cDlg* pDlg);
    // Erases the dialog's entry; 1 when there was one.
    int Remove(cDlg* pDlg);
    int Contains(const cDlg* pDlg) const;
    // Registers a sheet and the owner's pointer to it, which is cleared when the list
    // deletes the closed sheet.
    void AddSheet(cPropSheet* pSheet, cPropSheet** ppOwner);
    int RemoveSheet(cPropSheet* pSheet);

    void ShowAll(BOOL bShow);
    void EnableAll(BOOL bEnable);
    // Gives the registered windows the first look at a message; 1 when it was consumed.
    int TranslateMsg(MSG* pMsg);
    // The idle operation of every registered dialog, in list order.
    void IdleAll();

private:
    struct SheetEntry {
        cPropSheet* pSheet;
        cPropSheet** ppOwner;
    };
    cVector<cDlg*> m_Dlgs;
    cVector<SheetEntry> m_Sheets;
};

class cDlg : public cWnd {
public:
    cDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    // A dialog opened from a control, placed over it (centred with bCentre).
    cDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner, BOOL bCentre);
    // Closes an open window and takes the dialog out of the modeless list.
    ~cDlg() override;

    void Init(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);

    // Runs the dialog modally; a property page's template runs as a pop-up dialog.
    int DoModal(int nFlags);
    void Create(int nFlags, BOOL bShow);
    void End(int nResult);
    void Destroy();

    // The default handler: the dialog base's processing.
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override { return DlgProc(hWnd, uMsg, wParam, lParam); }
    virtual INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    // Switches the drawing of every list off until RedrawList: every command is bracketed so,
    // and a dialog that refills its lists outside a command brackets the refill itself.
    void BeginListRedraw();
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    void DataToCtrls();
    void RefreshCtrls(int nUnused);
    void RefreshOtherCtrls(int nUnused, const cCtrl* pFrom);
    void CtrlsToData();
    WORD GetChangedCtrlId(WPARAM wParam) const;
    int CanCommand(WPARAM wParam) const { return 1; }
    void RestoreOthers();
    void AutoScroll(int* pnHPos, int* pnVPos);
    // Drawing windows: the canvas over the usable client area, and the scroll bars over a
    // grid of 32-dot cells (a page is the cells the view shows), read back into the first
    // visible column and row.
    void PlaceCanvas();
    void SetCellScrollRanges(int nColumns, int nRows, int* pnFirstColumn, int* pnFirstRow);

    // Appends a bound control (after the base OnInitDialog emptied the list).
    void AddCtrl(cCtrl* pCtrl) { m_Ctrls.push_back(pCtrl); }
    // Attaches every control group of the vector (or one group) to its dialog item with its
    // set-up record and appends the control, in index order.
    template <class G>
    void InitCtrlGroups(cVector<G>& groups)
    {
        for (G& group : groups) InitCtrlGroup(group);
    }
    template <class G>
    void InitCtrlGroup(G& group)
    {
        group.Attach(this);
        AddCtrl(&group.m_Ctrl);
    }
    // Attaches a group again (to other records) without appending its control.
    template <class G>
    void SetupCtrl(G& group)
    {
        group.Attach(this);
    }
    // A list control's edit dialog was confirmed.
    virtual void OnListItemEdited(cCtrl* pList) {}
    const cVector<cCtrl*>& GetCtrls() const { return m_Ctrls; }
    int GetEndResult() const { return m_nEndResult; }
    int IsModeless() const { return m_bModeless; }
    cCtrlScroll& GetHScroll() { return m_HScroll; }
    cCtrlScroll& GetVScroll() { return m_VScroll; }
    cCtrlBitmap& GetCanvas() { return m_Canvas; }

    // Dialog procedures: the object is passed with WM_INITDIALOG (DialogProc) or in the
    // PROPSHEETPAGE of a property page (PageProc) and found through "DLG_CLASS" afterwards.
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

protected:
    int m_bModeless = 0;
    int m_nRunFlags = 0;
    int m_nEndResult = 0;
    cHook m_Hook;
    cDlg* m_pParentDlg = nullptr;
    cPropSheet* m_pSheet = nullptr;
    cCtrlBitmap m_Canvas;  // the picture item 1006 that drawing windows paint through
    cCtrlScroll m_HScroll;
    cCtrlScroll m_VScroll;
    cVector<cCtrl*> m_Ctrls;

    friend class cPropSheet;
    friend class cModelessList;

private:
    void HideOthers(int nFlags);
    void PlaceScrollBars();
    int ScrollOwnBar(cCtrlScroll& bar, WPARAM wParam);
    static INT_PTR Dispatch(cDlg* pDlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
