// The combo box bound to a value: its items come from a string table ended by an empty
// string or from a vector of strings; the value of the item at a position is the position
// plus an offset, or an entry of a value table.
#pragma once

#include <windows.h>

#include "containers.h"
#include "ctrl.h"
#include "cstring.h"

class cDlg;

template <class T>
struct COMBO_PARAM {
    int nId = 0;
    T* pValue = nullptr;
    const cString* pTable = nullptr;     // ended by an empty string
    cVector<cString>* pItems = nullptr;  // used when there is no table
    int nOffset = 0;                     // value of position 0
    cVector<T>* pValueTable = nullptr;   // value of each position (null = position + offset)

    void SetTable(WORD id, T* value, const cString* table, int offset, cVector<T>* valueTable = nullptr)
    {
        Fill(id, value, table, nullptr, offset, valueTable);
    }
    void SetVector(WORD id, T* value, cVector<cString>* items, int offset, cVector<T>* valueTable = nullptr)
    {
        Fill(id, value, nullptr, items, offset, valueTable);
    }
    void SetValueTable(WORD id, T* value, cVector<T>* valueTable, cVector<cString>* items, int offset)
    {
        Fill(id, value, nullptr, items, offset, valueTable);
    }

private:
    void Fill(WORD id, T* value, const cString* table, cVector<cString>* items, int offset, cVector<T>* valueTable)
    {
        nId = id;
        pValue = value;
        pTable = table;
        pItems = items;
        nOffset = offset;
        pValueTable = valueTable;
    }
};

// T = char, BYTE, short, int. The table, the vector and the value table belong to the dialog and
// must outlive the control.
template <class T>
class cCtrlCombo : public cCtrl {
public:
    using PARAM = COMBO_PARAM<T>;
    cCtrlCombo() { m_nKind = kCtrlCombo; }

    void Init(cDlg* pDlg, const COMBO_PARAM<T>* p);
    void DataToCtrl() override;
    void CtrlToData() override;

    // The value of a position; no selection (-1) gives offset - 1, a position past the value
    // table -1.
    T PosToData(int nPos) const;
    // The position of a value; -1 = none.
    int DataToPos(T data) const;
    // The selected value, not stored.
    T GetCurData() const;
    // Selects the value's item; a value without one clears the selection.
    void SelectData(T data);
    // Refill the items; the selected value stays selected at its new position.
    void SetItemTable(const cString* pTable);
    void SetItemVector(cVector<cString>* pItems);
    void Reload();
    // Holds the selected value inside the items.
    void Adjust();
    // A new value of the first item; the bound value is raised to it when below.
    void SetMin(T nMin);
    // A new value of the first item; the bound value is not touched.
    void SetOffset(int nOffset);

    int GetItemCount() const;

private:
    T* m_pValue = nullptr;
    const cString* m_pItemTable = nullptr;
    cVector<cString>* m_pItems = nullptr;
    int m_nOffset = 0;
    cVector<T>* m_pValueTable = nullptr;

    void Refill();
    void SelectPos(int nPos);
};

extern template class cCtrlCombo<char>;
extern template class cCtrlCombo<BYTE>;
extern template class cCtrlCombo<short>;
extern template class cCtrlCombo<int>;
