// A list box kept in memory with the selection rules of a real one, for running the list
// control's record logic without a window. A point's y is taken as the row under it.
#pragma once

#include <string>
#include <vector>

#include "listbox.h"

class cMemoryListBox : public cListBoxPort {
public:
    explicit cMemoryListBox(bool bMultiSel) : m_bMulti(bMultiSel) {}

    std::vector<std::string> rows;
    std::vector<int> sel;
    int nCurSel = -1;
    int nCaret = 0;
    int nAnchor = -1;
    int nTop = 0;
    int nRedrawOn = 0;

    int GetCount() const override { return static_cast<int>(rows.size()); }
    void ResetContent() override
    {
        rows.clear();
        sel.clear();
        nCurSel = -1;
        nCaret = 0;
        nAnchor = -1;
        nTop = 0;
    }
    void AddString(const char* psz) override
    {
        rows.push_back(psz);
        sel.push_back(0);
    }
    int GetCurSel() const override { return m_bMulti ? nCaret : nCurSel; }
    void SetCurSel(int nRow) override
    {
        if (m_bMulti) return;
        nCurSel = InRange(nRow) ? nRow : -1;
    }
    int GetSel(int nRow) const override { return InRange(nRow) ? sel[nRow] : -1; }
    void SetSel(BOOL bSelect, int nRow) override
    {
        if (!m_bMulti) return;
        if (nRow == -1)
            for (int& s : sel) s = bSelect ? 1 : 0;
        else if (InRange(nRow))
            sel[nRow] = bSelect ? 1 : 0;
    }
    int GetCaretIndex() const override { return nCaret; }
    void SetCaretIndex(int nRow) override
    {
        if (InRange(nRow)) nCaret = nRow;
    }
    int GetAnchorIndex() const override { return nAnchor; }
    void SetAnchorIndex(int nRow) override
    {
        if (nRow >= -1 && nRow < GetCount()) nAnchor = nRow;
    }
    int GetTopIndex() const override { return nTop; }
    void SetTopIndex(int nRow) override
    {
        if (InRange(nRow)) nTop = nRow;
    }
    void SetRedraw(BOOL bOn) override { nRedrawOn += bOn ? 1 : 0; }
    int RowAtScreenPoint(POINT pt) const override { return InRange(pt.y) ? pt.y : -1; }

    // The selected rows as the box shows them (multiple selection) or the one row.
    std::vector<int> Selected() const
    {
        std::vector<int> out;
        if (!m_bMulti) {
            if (nCurSel >= 0) out.push_back(nCurSel);
            return out;
        }
        for (int i = 0; i < GetCount(); ++i)
            if (sel[i]) out.push_back(i);
        return out;
    }

private:
    bool InRange(int nRow) const { return nRow >= 0 && nRow < GetCount(); }
    bool m_bMulti;
};
