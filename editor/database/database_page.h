// The page engine of the database window. Every page edits one database: a working copy of
// the database vector, an edit copy of the selected record bound to the page's typed
// controls, and the record list with "新規", "クリア" and "データ数" below it. The engine does
// what all pages share (set-up, the common buttons, the list's keys and pop-up menu, the
// store of changed values, apply); a page is its table (template, list, offset, maximum,
// row text, bound controls) and the hooks for what it adds.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "containers.h"
#include "ctrlcombo.h"
#include "ctrleditstr.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "database_ids.h"
#include "database_rules.h"
#include "dlg.h"
#include "inputdlg.h"

// A record's name row: at most 12 characters, a double-byte one counting as one.
constexpr int kRecordNameChars = 12;

// The record list of a page.
template <class T>
struct DBPAGE_LIST {
    WORD wTemplateId;
    WORD wListId;
    int nOffset;    // 1 where the database reserves entry 0, else 0
    int nMaxCount;  // shown records
    typename LIST_PARAM<T>::ItemTextFn pfnItemText;
};

// A dialog that edits one record through typed controls bound to it: the control groups,
// the store of the changed values and the refresh that shows the record again.
class cRecordDlg : public cDlg {
public:
    cRecordDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList) : cDlg(nTemplateId, pParent, nKind, pList) {}
    cRecordDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner, BOOL bCentre)
        : cDlg(nTemplateId, pParent, nKind, pList, pOwner, bCentre)
    {
    }

protected:
    // Attaches every control group, in the order of the vectors below.
    void AttachValueCtrls();
    // Every bound control except the lists stores its value.
    void StoreValueCtrls();
    // Shows the record in every control but the one given; changes the controls report
    // meanwhile are their own echoes, not the user's (IsRefreshing).
    void RefreshOthers(const cCtrl* pFrom);
    int IsRefreshing() const { return m_nRefreshing; }
    // Runs f with the controls' change reports taken as echoes, as in a refresh.
    template <class F>
    void Quietly(F f)
    {
        ++m_nRefreshing;
        f();
        --m_nRefreshing;
    }
    // The enable state of a bound control.
    void EnableItem(WORD wId, BOOL bEnable);

    int m_bInitialised = 0;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditVal<short>>> m_vEditShort;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vComboByte;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vComboInt;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vBitmap;

private:
    int m_nRefreshing = 0;
};

// What the database window asks of every page, whatever its records.
class cDatabasePageBase : public cRecordDlg {
public:
    cDatabasePageBase(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

    // Writes the working copy back into the database when the page has a window.
    virtual void Apply() = 0;
    // The selected record (the first shown one when none is) into the edit copy.
    virtual void LoadEditCopy() = 0;
    // Pages with an animated preview draw it here, one tick further with bAdvance.
    virtual BOOL HasPreview() const { return FALSE; }
    virtual void DrawPreview(BOOL bAdvance) {}

    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // A right click on a list of the page (WM_CONTEXTMENU): that list's menu on the row under
    // the pointer; TRUE when it came from a list of the page.
    virtual BOOL OnListContextMenu(WPARAM wParam, LPARAM lParam) = 0;
};

template <class T>
class cDatabasePage : public cDatabasePageBase {
public:
    using Record = T;

    cDatabasePage(const DBPAGE_LIST<T>& layout, cVector<T>& database, cDlg* pParent, cModelessList* pList)
        : cDatabasePageBase(layout.wTemplateId, pParent, pList), m_pDatabase(&database), m_Layout(layout)
    {
        EnsureEntryCount(database, layout.nOffset + 1);
        m_vWork = database;
        m_vList.resize(1);
        m_vList.At(0).m_Param.Set(layout.wListId, &database, &m_vWork, &m_Edit, TRUE, layout.pfnItemText, TRUE, 1,
                                  layout.nMaxCount, layout.nOffset, TRUE, FALSE);
        m_vButton.resize(3);
        m_vButton.At(0).m_Param.Set(IDC_DB_NEW);
        m_vButton.At(1).m_Param.Set(IDC_DB_CLEAR);
        m_vButton.At(2).m_Param.Set(IDC_DB_COUNT);
    }

    void Apply() override
    {
        if (m_hWnd) List().CtrlToData();
    }

    void LoadEditCopy() override
    {
        const int nIndex = List().GetCurDataIndex();
        m_Edit = m_vWork.At(nIndex >= 0 ? nIndex : m_Layout.nOffset);
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDatabasePageBase::OnInitDialog(wParam, lParam);
        // The rows are filled and selected with drawing off (a list holds up to 999 rows).
        SendDlgItemMessageA(m_hWnd, m_Layout.wListId, WM_SETREDRAW, FALSE, 0);
        InitCtrlGroups(m_vList);
        AttachPageLists();
        AttachValueCtrls();
        List().InitMenu(IDR_DB_LIST_ACCEL, IDR_DB_LIST_MENU, 0, 1);
        LoadEditCopy();
        SendDlgItemMessageA(m_hWnd, m_Layout.wListId, WM_SETREDRAW, FALSE, 0);
        List().SelectOnly(0, TRUE);
        SelectPageLists();
        DataToCtrls();
        RedrawList();
        Rule();
        m_bInitialised = 1;
    }

    // A control the page sets while it handles a command reports the change as a command of
    // its own: such a nested command only stores the values; the outer one does the rest,
    // so that a long list is filled once, with drawing off.
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDatabasePageBase::OnCommand(wParam, lParam);
        if (IsRefreshing()) {
            // The echo of a refresh: the lists' drawing, switched off by the base, comes back
            // here unless an outer command ends its own redraw.
            if (m_nCommandDepth == 0) RedrawList();
            return;
        }
        if (m_nCommandDepth > 0) {
            if (m_bInitialised && GetChangedCtrlId(wParam)) StoreNested();
            return;
        }
        ++m_nCommandDepth;
        const BOOL bChanged = RunCommand(wParam);
        --m_nCommandDepth;
        if (m_bRowsStale) List().Redraw();
        m_bRowsStale = 0;
        RedrawList();
        if (bChanged && m_bInitialised && m_hWnd)
            SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }

    const cVector<T>& Work() const { return m_vWork; }
    const T& EditCopy() const { return m_Edit; }

protected:
    cCtrlList<T>& List() { return m_vList.At(0).m_Ctrl; }

    // Hooks of the pages: more lists attached after the record list and their first rows
    // selected; the page's own buttons (0 ends the command there); the enable and range
    // rule; what follows the store of a changed value.
    virtual void AttachPageLists() {}
    virtual void SelectPageLists() {}
    virtual int OnPageCommand(WPARAM) { return 1; }
    virtual void Rule() {}
    virtual void AfterStore() {}
    // Runs before the controls show a record the list has just loaded into the edit copy.
    virtual void BeforeLoad() {}

    BOOL OnListContextMenu(WPARAM wParam, LPARAM lParam) override { return List().OnContextMenu(wParam, lParam); }

    cVector<T>* m_pDatabase;
    DBPAGE_LIST<T> m_Layout;
    cVector<T> m_vWork;
    T m_Edit;
    cVector<cCtrlGroup<cCtrlList<T>>> m_vList;

private:
    // The common buttons, the page's own, the list's keys and menu, the rule and the store
    // of a changed value; 0 when the page ended the command early.
    BOOL RunCommand(WPARAM wParam)
    {
        cCtrlList<T>& list = List();
        const WORD wId = LOWORD(wParam);
        const WORD wCode = HIWORD(wParam);
        BOOL bDone = FALSE;
        if (wCode == BN_CLICKED && wId == IDC_DB_NEW) bDone = list.AddNew();
        else if (wCode == BN_CLICKED && wId == IDC_DB_CLEAR) bDone = list.ClearData();
        else if (wCode == LBN_SELCHANGE && wId == m_Layout.wListId) bDone = TRUE;  // read back by the kit
        else if (wCode == BN_CLICKED && wId == IDC_DB_COUNT) bDone = AskCount();
        if (bDone) ShowLoaded();
        if (!OnPageCommand(wParam)) return FALSE;
        if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) ShowLoaded();
        if (m_bInitialised) {
            Rule();
            if (GetChangedCtrlId(wParam)) {
                StoreValueCtrls();
                // A list operation above has switched drawing on again; the rows are filled
                // again with it off.
                SendMessageA(list.GetHwnd(), WM_SETREDRAW, FALSE, 0);
                list.StoreEdit();
            }
            AfterStore();
        }
        return TRUE;
    }
    void ShowLoaded()
    {
        BeforeLoad();
        RefreshOthers(&List());
    }
    // The values into the edit copy and the edit copy into the selected record; its row is
    // drawn again once the outer command ends.
    void StoreNested()
    {
        StoreValueCtrls();
        const int nIndex = List().GetCurDataIndex();
        if (nIndex < 0) return;
        m_vWork.At(nIndex) = m_Edit;
        m_bRowsStale = 1;
    }

    int m_nCommandDepth = 0;
    int m_bRowsStale = 0;

    // "データ数": the number of shown records, 1 … the maximum.
    BOOL AskCount()
    {
        int n = m_vWork.GetSize() - m_Layout.nOffset;
        cCtrlGroup<cCtrlButton>* pButton = FindCtrl(m_vButton, IDC_DB_COUNT);
        if (!InputNumber(this, m_pModelessList, &n, 1, m_Layout.nMaxCount, "データ数", pButton ? &pButton->m_Ctrl : nullptr,
                         0))
            return FALSE;
        return List().SetDataNum(n);
    }
};
