// A page whose records hold a list of items, each edited in a small modal dialog: the effect
// frames and the sword positions. The item list sits beside the record list over the items
// of the edit copy, with "挿入", "編集" and "削除", its own keys and pop-up menu, and a double
// click that edits; every change of the items is stored into the working copy at once.
#pragma once

#include <utility>

#include "database_page.h"

template <class T, class TItem>
struct ITEMLISTROW {
    WORD wListId;
    WORD wInsertId;
    WORD wEditId;
    WORD wDeleteId;
    WORD wDialogId;
    cVector<TItem> T::*pItems;
    typename LIST_PARAM<TItem>::ItemTextFn pfnItemText;
};

// Base is the page the items are added to; TDlg the item dialog, which finds its item
// through the page's CurrentItem.
template <class Base, class TItem, class TDlg>
class cItemListPage : public Base {
public:
    using Record = typename Base::Record;
    static constexpr int kMaxItems = 99;

    template <class... Args>
    cItemListPage(const ITEMLISTROW<Record, TItem>& row, Args&&... args) : Base(std::forward<Args>(args)...), m_Row(row)
    {
        m_vItems.resize(1);
        m_vItems.At(0).m_Param.Set(row.wListId, nullptr, &(this->m_Edit.*row.pItems), nullptr, TRUE, row.pfnItemText,
                                   FALSE, 1, kMaxItems, 0, TRUE, FALSE);
    }

    // The item of the item list's current row; null without one.
    TItem* CurrentItem()
    {
        const int nIndex = Items().GetCurDataIndex();
        cVector<TItem>& items = this->m_Edit.*m_Row.pItems;
        return nIndex < 0 || nIndex >= items.GetSize() ? nullptr : &items.At(nIndex);
    }

protected:
    cCtrlList<TItem>& Items() { return m_vItems.At(0).m_Ctrl; }

    void AttachPageLists() override
    {
        Base::AttachPageLists();
        this->InitCtrlGroups(m_vItems);
        Items().InitMenu(IDR_FRAME_LIST_ACCEL, IDR_FRAME_LIST_MENU, 1, 1);
    }
    void SelectPageLists() override
    {
        Base::SelectPageLists();
        Items().SetCurSel(0, TRUE);
    }
    int OnPageCommand(WPARAM wParam) override
    {
        if (!Base::OnPageCommand(wParam)) return 0;
        if (RunItemCommand(wParam)) this->List().StoreEdit();
        return 1;
    }
    BOOL OnListContextMenu(WPARAM wParam, LPARAM lParam) override
    {
        return Base::OnListContextMenu(wParam, lParam) || Items().OnContextMenu(wParam, lParam);
    }

private:
    // 1 when the items changed.
    BOOL RunItemCommand(WPARAM wParam)
    {
        const WORD wId = LOWORD(wParam);
        const WORD wCode = HIWORD(wParam);
        cCtrlList<TItem>& items = Items();
        cDlg* pDlg = nullptr;
        if (wCode == BN_CLICKED && wId == m_Row.wInsertId)
            return items.template InsertNewAndEdit<TDlg>(0, &pDlg, m_Row.wDialogId, this->m_pModelessList, 0, TRUE);
        if ((wCode == BN_CLICKED && wId == m_Row.wEditId) || (wCode == LBN_DBLCLK && wId == m_Row.wListId))
            return items.template EditItem<TDlg>(&pDlg, m_Row.wDialogId, this->m_pModelessList, 0, TRUE);
        if (wCode == BN_CLICKED && wId == m_Row.wDeleteId) return items.Delete(-1, FALSE);
        if (wCode == LBN_SELCHANGE && wId == m_Row.wListId) return FALSE;  // read back by the kit
        return items.OnAccelCommand(wParam) || items.OnMenuCommand(wParam);
    }

    ITEMLISTROW<Record, TItem> m_Row;
    cVector<cCtrlGroup<cCtrlList<TItem>>> m_vItems;
};

// The dialog of one item: its controls are bound to the item itself; OK stores them, Cancel
// and the close box leave the item as it was.
class cItemDlg : public cRecordDlg {
public:
    cItemDlg(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam);
    ~cItemDlg() override;

    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};
