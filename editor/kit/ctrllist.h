// The editable list control: a list box of a dialog bound to a vector of records. Each
// record from a data offset on is one row, optionally numbered, with an optional extra last
// row that stands for no record; single or multiple selection; a linked edit copy of the
// current record that the dialog's other controls edit. The control adds, inserts, clears,
// deletes and counts records within its limits, cuts, copies and pastes them through a
// clipboard of its own, answers its keys and pop-up menu, and opens a record's edit dialog.
//
// The record logic speaks to the list box only through cListBoxPort, so it runs on a
// window's list box in the dialogs and on any other port without one.
#pragma once

#include <windows.h>

#include <algorithm>

#include "containers.h"
#include "ctrl.h"
#include "cstring.h"
#include "dlg.h"
#include "listbox.h"
#include "msgbox.h"
#include "numformat.h"

// The window property under which a subclassed list box keeps its control.
extern const char kListCtrlProp[];

// The seven operation slots of a list's commands, in this order.
enum : int {
    kListCut,
    kListCopy,
    kListPaste,
    kListAdd,
    kListInsert,
    kListClear,
    kListDelete,
    kListSlotCount
};

// The last operation a list ran, for owners that ask.
enum : int { kListOpNone = 0, kListOpInsert = 4, kListOpDelete = 6, kListOpEdit = 7 };

// The command ids of a (mode, kind) pair (mode 0: add and clear; mode 1: insert and delete;
// kinds 1 to 4); null for a pair outside the tables.
const WORD* ListAccelIds(int nMode, int nKind);
const WORD* ListMenuIds(int nMode, int nKind);
// The key and Ctrl requirement of a slot.
UINT ListSlotKey(int nSlot);
BOOL ListSlotNeedsCtrl(int nSlot);
// The refusal of a list operation: a beep, no message.
void ListRefuse();

// What the list box's window procedure needs of every list control, whatever its records.
class cCtrlListBase : public cCtrl {
public:
    cCtrlListBase() { m_nKind = kCtrlList; }

protected:
    // Subclasses the list box once in the object's life: a second set-up (or a later window)
    // is not subclassed again.
    void Subclass();
    // The menu's row is selected: the owner hears LBN_SELCHANGE as after a click (and loads
    // and shows what depends on the row), its lists are drawn, and the list's pop-up menu
    // opens at pt with the owner receiving its commands.
    void OpenMenuOnSelectedRow(POINT pt);
    // Where the menu key opens the menu of a row: below the row's left end, the row scrolled
    // into view first.
    POINT MenuPointOfRow(int nRow);
    int m_nTopIndex = 0;

private:
    // Keeps the top row on WM_VSCROLL and removes the subclass on WM_DESTROY.
    static LRESULT CALLBACK ListSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// The request a list hands to the dialog it opens on a record: the record (edited in
// place), whether it was inserted just before, and a context value of the owner (for the
// condition dialog: 1 when distance conditions are allowed).
struct EDITDLG_PARAM {
    void* pRecord = nullptr;
    int bNew = 0;
    int nContext = 0;
};

// Resets a record to its type's defaults (a default-constructed record holds them; a
// string becomes empty).
template <class T>
void ResetRecord(T& record)
{
    record = T();
}

template <class T>
struct LIST_PARAM {
    // The row text of a record: output, the record's index in the working vector, the record.
    using ItemTextFn = void (*)(cString* pOut, int nIndex, const T* pRecord);

    int m_nId = 0;
    int m_nDataKind = 0;
    int m_bMultiSel = 0;
    cVector<T>* m_pSrc = nullptr;
    const void* m_pSrcList = nullptr;  // never bound
    cVector<T>* m_pData = nullptr;
    const void* m_pDataList = nullptr;  // never bound
    T* m_pEdit = nullptr;
    int m_bNumbered = 0;
    int m_nMinNum = 0;
    int m_nMaxNum = 0;
    int m_nDataOffset = 0;
    int m_bExtraRow = 0;
    int m_bAllowNoSel = 0;
    ItemTextFn m_pfnItemText = nullptr;

    void Set(WORD id, cVector<T>* pSrc, cVector<T>* pData, T* pEdit, BOOL bMultiSel, ItemTextFn pfnItemText,
             BOOL bNumbered, int nMinNum, int nMaxNum, int nDataOffset, BOOL bExtraRow, BOOL bAllowNoSel)
    {
        m_nId = id;
        m_nDataKind = 1;
        m_bMultiSel = bMultiSel;
        m_pSrc = pSrc;
        m_pSrcList = nullptr;
        m_pData = pData;
        m_pDataList = nullptr;
        m_pEdit = pEdit;
        m_bNumbered = bNumbered;
        m_nMinNum = nMinNum;
        m_nMaxNum = nMaxNum;
        m_nDataOffset = nDataOffset;
        m_bExtraRow = bExtraRow;
        m_bAllowNoSel = bAllowNoSel;
        m_pfnItemText = pfnItemText;
    }
};

template <class T>
class cCtrlList : public cCtrlListBase {
public:
    using PARAM = LIST_PARAM<T>;

    cCtrlList();
    ~cCtrlList() override = default;

    // Attaches to the dialog's list box, subclasses it once, and binds the records.
    void Init(cDlg* pDlg, const LIST_PARAM<T>* p);
    // Binds the records and shows them through another list box port (no dialog, no window).
    void InitDetached(cListBoxPort* pBox, const LIST_PARAM<T>* p);
    void Redraw();
    void EndRedraw() override;
    void DataToCtrl() override;
    void CtrlToData() override;
    void OnKillFocus() override;
    void OnKey(UINT vk, LPARAM lParam, BOOL bCtrl) override;
    // The dialog's routing calls it for LBN_SELCHANGE: the user's selection is read back
    // (OnSelChange) before the owner looks at it, so no owner can miss it.
    void OnChange() override { OnSelChange(); }

    // Selection and the edit copy.
    void SetCurSel(int nRow, BOOL bLoad);
    void SelectOnly(int nRow, BOOL bLoad);
    void SelectNext(BOOL bLoad);
    // Selects the row under a right click at the screen point as a click does (a multiple
    // selection that holds it stays) and takes the focus; 0 when no row is there. The record
    // is loaded by the LBN_SELCHANGE that the owner hears next, once.
    BOOL SelectAtPoint(POINT pt);
    // The owner's WM_CONTEXTMENU, when it came from this list, which has a pop-up menu: a right
    // click on a row selects it and opens the menu at the pointer; the menu key or Shift+F10
    // (at -1, -1) opens it at the current row, wherever the pointer is
    // (OpenMenuOnSelectedRow). A click that hits no row, or the key with no row selected,
    // opens none. TRUE when the message came from this list.
    BOOL OnContextMenu(WPARAM wParam, LPARAM lParam);
    int GetCurSel() const;
    int GetCurDataIndex() const;
    int GetAnchorIndex() const { return Box()->GetAnchorIndex(); }
    int GetCaretIndex() const { return Box()->GetCaretIndex(); }
    int GetCount() const { return Box()->GetCount(); }
    BOOL IsExtraRow(int nRow) const;
    static int CountSelFlags(const cVector<int>& flags);
    BOOL OnSelChange();
    void LoadEditData();
    BOOL StoreEdit();

    // Record operations: 1 when they ran, 0 when refused (with a beep).
    BOOL AddNew();
    BOOL InsertNew();
    BOOL ClearData();
    BOOL Delete(int nRow, BOOL bCurOnly);
    BOOL SetDataNum(int n);

    // The clipboard.
    BOOL Copy();
    BOOL Cut();
    BOOL Paste();
    const cVector<T>& GetClip() const { return m_vClip; }
    // Owners that keep a clipboard across their own lifetime hand it back here.
    void SetClip(const cVector<T>& clip) { m_vClip = clip; }

    // Keys, pop-up menu and commands.
    BOOL BindAccelerators(WORD wTableId, int nMode, int nKind);
    void BindAccelerators(WORD wTableId, WORD wCut, WORD wCopy, WORD wPaste, WORD wAdd, WORD wInsert, WORD wClear,
                          WORD wDelete);
    BOOL BindPopupMenu(WORD wMenuId, int nMode, int nKind);
    void BindPopupMenu(WORD wMenuId, WORD wCut, WORD wCopy, WORD wPaste, WORD wAdd, WORD wInsert, WORD wClear,
                       WORD wDelete);
    BOOL InitMenu(WORD wTableId, WORD wMenuId, int nMode, int nKind);
    void SetAccelIds(const WORD* pIds) { std::copy(pIds, pIds + kListSlotCount, m_wAccelId); }
    void SetMenuIds(const WORD* pIds) { std::copy(pIds, pIds + kListSlotCount, m_wMenuId); }
    BOOL OnAccelCommand(WPARAM wParam) { return RunCommand(m_wAccelId, wParam); }
    BOOL OnMenuCommand(WPARAM wParam) { return RunCommand(m_wMenuId, wParam); }
    HMENU GetPopup() const { return m_hPopup; }

    // Edit dialogs. The first form's dialog finds the current record itself; the second
    // form hands it a request. Both return the dialog's result (0 with no current record).
    template <class TDlg>
    int EditItem(cDlg** ppDlg, WORD nTemplateId, cModelessList* pModeless, int nAppMode, BOOL bCentre);
    template <class TDlg>
    int EditItem(cDlg** ppDlg, WORD nTemplateId, const EDITDLG_PARAM* pParam, cModelessList* pModeless, int nAppMode,
                 int nCentre, cCtrl* pOwnerList);
    template <class TDlg>
    int InsertNewAndEdit(int nUnused, cDlg** ppDlg, WORD nTemplateId, cModelessList* pModeless, int nAppMode,
                         BOOL bCentre);
    // The request forms for dialogs that edit the record they are handed: the current record
    // with its new flag and the owner's context value, placed over the list. The insert puts
    // a default record at the selection and takes it back when the dialog returns 0.
    template <class TDlg>
    int EditCurrent(cDlg** ppDlg, WORD nTemplateId, int nContext, cModelessList* pModeless);
    template <class TDlg>
    int InsertAndEditCurrent(cDlg** ppDlg, WORD nTemplateId, int nContext, cModelessList* pModeless);

    // The file list's own operations (records that are strings): append with or without
    // duplicates, and empty the list. They do not look at the maximum.
    void AddItem(const cString& text, BOOL bUnique);
    void AddItems(const cVector<cString>& texts, BOOL bUnique);
    void RemoveAll();

    int GetLastOp() const { return m_nLastOp; }
    void SetExtraRowText(const char* psz) { m_strExtraRow.Set(psz); }

    // State the tests and owners read.
    int GetCurRow() const { return m_nCurSel; }
    int GetAnchor() const { return m_nAnchor; }
    const cVector<int>& GetSelFlags() const { return m_vSelFlag; }
    int GetTopRow() const { return m_nTopIndex; }
    WORD GetAccelId(int nSlot) const { return m_wAccelId[nSlot]; }
    WORD GetMenuId(int nSlot) const { return m_wMenuId[nSlot]; }

private:
    void Bind(const LIST_PARAM<T>* p);
    int RowCount() const { return m_pData->GetSize() - m_nDataOffset + (m_bExtraRow ? 1 : 0); }
    int RecordCount() const { return m_pData->GetSize() - m_nDataOffset; }
    BOOL IsRecordRow(int nRow) const { return nRow != -1 && !IsExtraRow(nRow); }
    T& RecordAt(int nRow) { return m_pData->At(m_nDataOffset + nRow); }
    void LoadRecord(int nRow)
    {
        if (m_pEdit) *m_pEdit = RecordAt(nRow);
    }
    // Inserts before the index, or appends when it is at or past the end; the record's index.
    int InsertAt(int nIndex, const T& record);
    BOOL Finish()
    {
        Redraw();
        EndRedraw();
        return 1;
    }
    static void Refill(cVector<int>& flags, int nValue) { std::fill(flags.begin(), flags.end(), nValue); }
    static void ResizeFlags(cVector<int>& flags, int n) { flags.resize(static_cast<size_t>(n < 0 ? 0 : n), 0); }
    BOOL DeleteSingle(int nRow);
    template <class TDlg>
    int EditWithRequest(cDlg** ppDlg, WORD nTemplateId, BOOL bNew, int nContext, cModelessList* pModeless);
    // After the insert's dialog: the next row selected, or the cancelled record taken back.
    int FinishInsert(int nResult);
    BOOL DeleteMulti(BOOL bCurOnly);
    BOOL RunSlot(int nSlot);
    BOOL RunCommand(const WORD* pIds, WPARAM wParam);
    template <class TDlg, class... Args>
    int RunEditDialog(cDlg** ppDlg, int nAppMode, cModelessList* pModeless, Args... args);

    // The window's list box, or the port given to InitDetached.
    cListBoxPort* Box() { return m_pDetached ? m_pDetached : &m_Box; }
    const cListBoxPort* Box() const { return m_pDetached ? m_pDetached : &m_Box; }
    cListBoxWnd m_Box;
    cListBoxPort* m_pDetached = nullptr;
    int m_nCurSel = -1;
    int m_nAnchor = -1;
    cVector<int> m_vSelFlag;
    int m_nPrevSel = -1;
    cVector<int> m_vPrevSelFlag;
    int m_nDataKind = 0;
    int m_bMultiSel = 0;
    cVector<T>* m_pSrc = nullptr;
    cVector<T>* m_pData = nullptr;
    T* m_pEdit = nullptr;
    cVector<T> m_vClip;
    T m_Default;
    int m_bNumbered = 0;
    int m_nMinNum = 0;
    int m_nMaxNum = 0;
    int m_bAllowNoSel = 0;
    int m_nDataOffset = 0;
    int m_bExtraRow = 0;
    WORD m_wAccelId[kListSlotCount];
    WORD m_wMenuId[kListSlotCount];
    typename LIST_PARAM<T>::ItemTextFn m_pfnItemText = nullptr;
    cString m_strExtraRow;
    int m_nLastOp = kListOpNone;
};

#include "ctrllist_impl.h"

template <>
void cCtrlList<cString>::AddItems(const cVector<cString>& texts, BOOL bUnique);
template <>
void cCtrlList<cString>::AddItem(const cString& text, BOOL bUnique);
