/*
 * Implements the combo box bound to a value of type T. Init attaches the window and fills it;
 * DataToCtrl selects the bound value and CtrlToData stores the selection back. Every value passes
 * through PosToData and DataToPos, which add the offset or look up the value table. Refill
 * rebuilds the list from the string table or vector, reselects the previous value and then lets
 * Adjust pull a missing selection onto an item.
 */
#include "ctrlcombo.h"

#include "dlg.h"
#include "msgbox.h"

namespace {

// Counts entries up to the empty end mark; a null table counts 0.
int TableCount(const cString* pTable)
{
    int n = 0;
    if (pTable)
        while (!pTable[n].IsEmpty()) ++n;
    return n;
}

}  // namespace

template <class T>
void cCtrlCombo<T>::Init(cDlg* pDlg, const COMBO_PARAM<T>* p)
{
    Attach(pDlg, p->nId);
    m_pValue = p->pValue;
    // The first fill selects by position: no offset and no value table yet.
    m_nOffset = 0;
    m_pValueTable = nullptr;
    m_pItemTable = p->pTable;
    m_pItems = p->pItems;
    if (p->pTable) SetItemTable(p->pTable);
    else if (p->pItems) SetItemVector(p->pItems);
    // The real offset and value table arrive only after the first fill, so that fill works in
    // plain positions and its Adjust does not meet a value table, which it refuses.
    m_nOffset = p->nOffset;
    m_pValueTable = p->pValueTable;
}

template <class T>
void cCtrlCombo<T>::DataToCtrl()
{
    if (m_pValue) SelectData(*m_pValue);
}

template <class T>
void cCtrlCombo<T>::CtrlToData()
{
    // Nothing is stored without a window.
    if (m_pValue && m_hWnd) *m_pValue = GetCurData();
}

template <class T>
T cCtrlCombo<T>::PosToData(int nPos) const
{
    // E.g. with offset 1, position 2 gives 3 and no selection gives 0.
    if (!m_pValueTable || nPos == -1) return static_cast<T>(nPos + m_nOffset);
    if (nPos < 0 || nPos >= m_pValueTable->GetSize()) {
        DebugMsgf("コンボボックスのPosToDataに失敗！");
        return static_cast<T>(-1);
    }
    return (*m_pValueTable)[static_cast<size_t>(nPos)];
}

template <class T>
int cCtrlCombo<T>::DataToPos(T data) const
{
    // E.g. with offset 1, value 3 is position 2; a value below the offset gives a negative
    // position, which SelectPos turns into no selection.
    if (!m_pValueTable) return static_cast<int>(data) - m_nOffset;
    for (int i = 0; i < m_pValueTable->GetSize(); ++i)
        if ((*m_pValueTable)[static_cast<size_t>(i)] == data) return i;
    return -1;
}

template <class T>
T cCtrlCombo<T>::GetCurData() const
{
    return PosToData(static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)));
}

template <class T>
void cCtrlCombo<T>::SelectData(T data)
{
    SelectPos(DataToPos(data));
}

template <class T>
void cCtrlCombo<T>::SelectPos(int nPos)
{
    // A position without an item clears the selection.
    const int nCount = static_cast<int>(SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0));
    if (nPos < 0 || nPos >= nCount) nPos = -1;
    SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
}

template <class T>
int cCtrlCombo<T>::GetItemCount() const
{
    if (m_pItemTable) return TableCount(m_pItemTable);
    return m_pItems ? m_pItems->GetSize() : 0;
}

template <class T>
void cCtrlCombo<T>::Refill()
{
    const T prev = GetCurData();
    SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
    if (m_pItemTable) {
        for (int i = 0; !m_pItemTable[i].IsEmpty(); ++i)
            SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_pItemTable[i].GetStr()));
    } else if (m_pItems) {
        for (const cString& item : *m_pItems)
            SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetStr()));
    }
    SelectData(prev);
    // E.g. 5 items, offset 0, previous value 7: SelectData clears the selection, GetCurData then
    // gives -1, below nLow 0, so item 0 is selected.
    Adjust();
}

template <class T>
void cCtrlCombo<T>::SetItemTable(const cString* pTable)
{
    m_pItemTable = pTable;
    m_pItems = nullptr;
    Refill();
}

template <class T>
void cCtrlCombo<T>::SetItemVector(cVector<cString>* pItems)
{
    m_pItemTable = nullptr;
    m_pItems = pItems;
    Refill();
}

template <class T>
void cCtrlCombo<T>::Reload()
{
    if (m_pItemTable) SetItemTable(m_pItemTable);
    else if (m_pItems) SetItemVector(m_pItems);
}

template <class T>
void cCtrlCombo<T>::Adjust()
{
    if (m_pValueTable) {
        DebugMsgf("Adjust Err 変換テーブルポインタには未対応です");
        return;
    }
    // Compared in int, which holds every value of T and the bounds without wrapping.
    const int nLow = m_nOffset;
    const int nHigh = m_nOffset + GetItemCount() - 1;
    const int nCur = static_cast<int>(GetCurData());
    if (nCur < nLow) SelectData(static_cast<T>(nLow));
    else if (nCur > nHigh) SelectData(static_cast<T>(nHigh));
}

template <class T>
void cCtrlCombo<T>::SetMin(T nMin)
{
    if (m_pValueTable) {
        DebugMsgf("SetMin Err 変換テーブルポインタには未対応です");
        return;
    }
    if (m_pValue && *m_pValue < nMin) *m_pValue = nMin;
    SetOffset(nMin);
}

template <class T>
void cCtrlCombo<T>::SetOffset(int nOffset)
{
    if (m_pValueTable) {
        DebugMsgf("SetOffset Err 変換テーブルポインタには未対応です");
        return;
    }
    // The offset changes before Reload, so Refill reads the old position under the new offset and
    // keeps that position: going from offset 0 to 1 with position 2 selected leaves position 2
    // selected, now standing for value 3.
    m_nOffset = nOffset;
    Reload();
}

// These instantiations match the extern declarations in the header; no other T has definitions.
template class cCtrlCombo<char>;
template class cCtrlCombo<BYTE>;
template class cCtrlCombo<short>;
template class cCtrlCombo<int>;
