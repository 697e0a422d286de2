// The members of cCtrlList<T>; included by ctrllist.h only.
#pragma once

// Shows a vector of records in a list box and edits it through a working copy. Bind copies the
// source vector into m_pData, Redraw writes one row per record from m_nDataOffset on, and
// CtrlToData copies the working vector back to the source. m_nCurSel is a row index (data index =
// row + m_nDataOffset); multi-select lists also keep one flag per row in m_vSelFlag, and EndRedraw
// uses the m_vPrevSelFlag and m_nPrevSel snapshots to put a selection back when none is left. Add,
// insert, clear, delete and clipboard operations change m_pData, reload the edit copy *m_pEdit
// from the current record and end in Finish, or call ListRefuse when m_nMinNum or m_nMaxNum would
// be crossed. Commands reach these operations through per-slot tables of accelerator and menu ids,
// and edit dialogs run modally.
template <class T>
cCtrlList<T>::cCtrlList()
{
    // Default ids for each command slot, in the slot order cut, copy, paste, add, insert, clear,
    // delete that the explicit-id BindAccelerators takes; the Bind* calls replace them.
    static const WORD kAccelDefaults[kListSlotCount] = {40009, 40001, 40007, 40002, 40033, 40008, 40032};
    // A zero id leaves its slot with no menu command, because RunCommand returns before matching
    // an id of 0.
    static const WORD kMenuDefaults[kListSlotCount] = {40038, 40039, 40040, 0, 40042, 40041, 40043};
    SetAccelIds(kAccelDefaults);
    SetMenuIds(kMenuDefaults);
    // The text of the extra last row that is shown when m_bExtraRow is set: 64 hyphens.
    m_strExtraRow.Set(std::string(64, '-').c_str());
}

// ---- Set-up and display ----

template <class T>
void cCtrlList<T>::Init(cDlg* pDlg, const LIST_PARAM<T>* p)
{
    Attach(pDlg, p->m_nId);
    m_Box.SetHwnd(m_hWnd);
    m_pDetached = nullptr;
    // Rows are matched to records by position (row i shows record i + m_nDataOffset), so a sorting
    // box would pair rows with the wrong records.
    RemoveStyle(LBS_SORT);
    Subclass();
    Bind(p);
}

template <class T>
void cCtrlList<T>::InitDetached(cListBoxPort* pBox, const LIST_PARAM<T>* p)
{
    // No window is attached or subclassed here; the rows go only to the given port.
    m_pDetached = pBox;
    Bind(p);
}

template <class T>
void cCtrlList<T>::Bind(const LIST_PARAM<T>* p)
{
    m_nDataKind = p->m_nDataKind;
    // Only data kind 1 takes the record vectors; for other kinds m_pSrc and m_pData are left as
    // they were.
    if (m_nDataKind == 1) {
        m_pSrc = p->m_pSrc;
        m_pData = p->m_pData;
        // The working copy takes the edits, so the source stays unchanged until CtrlToData.
        if (m_pSrc && m_pData) *m_pData = *m_pSrc;
        if (m_pData && p->m_bMultiSel) {
            // One flag per row: the records past the offset plus the extra row. For example, 10
            // records with offset 1 and an extra row give 10 flags.
            const int n = m_pData->GetSize() - p->m_nDataOffset + (p->m_bExtraRow ? 1 : 0);
            if (n > 0) ResizeFlags(m_vSelFlag, n);
        }
    }
    m_pEdit = p->m_pEdit;
    m_bMultiSel = p->m_bMultiSel;
    m_pfnItemText = p->m_pfnItemText;
    m_bNumbered = p->m_bNumbered;
    m_nMinNum = p->m_nMinNum;
    m_nMaxNum = p->m_nMaxNum;
    m_nDataOffset = p->m_nDataOffset;
    m_bExtraRow = p->m_bExtraRow;
    m_bAllowNoSel = p->m_bAllowNoSel;
    // A list whose minimum is 0 and that has no extra row can become empty, so it must be able to
    // show no selection. An extra row always exists and can hold the selection.
    if (m_nMinNum <= 0 && !m_bExtraRow) m_bAllowNoSel = 1;  // may be empty: may have no row
    m_nCurSel = -1;
    m_nPrevSel = -1;
    m_nAnchor = -1;
    m_nTopIndex = 0;
    // SetCurSel with bLoad also loads the first record into the edit copy.
    if (m_nDataKind == 1 && m_pData && m_pData->GetSize() > 0) SetCurSel(0, TRUE);
    Redraw();
    // Redraw fills the rows; EndRedraw then applies the selection rules and turns drawing back on.
    EndRedraw();
}

template <class T>
void cCtrlList<T>::Redraw()
{
    if (m_nDataKind == 1 && m_pData) {
        // All numbers are padded to the width of the record count. For example, 120 records give 3
        // digits, so row 5 reads "005 text".
        const int nDigits = m_bNumbered ? GetDigitCountU(static_cast<unsigned>(RecordCount())) : 0;
        // The box is cleared and filled again in full on every call, so the scroll position and
        // selection are set again afterwards from the stored fields.
        Box()->ResetContent();
        for (int i = m_nDataOffset; i < m_pData->GetSize(); ++i) {
            cString text;
            // With no text callback, a row shows only its number, or nothing.
            if (m_pfnItemText) m_pfnItemText(&text, i, &m_pData->At(i));
            if (m_bNumbered) {
                cString number;
                // Numbering starts at 1 on the first shown record, not at the data index.
                FormatZeroPad(number, i - m_nDataOffset + 1, nDigits);
                cString row;
                row.Format("%s %s", number.GetStr(), text.GetStr());
                text = row;
            }
            Box()->AddString(text.GetStr());
        }
        if (m_bExtraRow) Box()->AddString(m_strExtraRow.GetStr());
    }
    // m_nTopIndex holds the scroll position saved by SelectAtPoint and OnSelChange.
    Box()->SetTopIndex(m_nTopIndex);
    if (m_bMultiSel) {
        for (int i = 0; i < m_vSelFlag.GetSize(); ++i) Box()->SetSel(m_vSelFlag.At(i), i);
        Box()->SetCaretIndex(m_nCurSel);
        Box()->SetAnchorIndex(m_nAnchor);
    } else {
        Box()->SetCurSel(m_nCurSel);
    }
}

template <class T>
void cCtrlList<T>::EndRedraw()
{
    if (m_bMultiSel) {
        if (!m_bAllowNoSel) {
            const int nRows = Box()->GetCount();
            // After rows are removed, flags past the last row are trimmed. If the trim drops every
            // selected row, row 0 is selected.
            if (m_vSelFlag.GetSize() > nRows) {
                ResizeFlags(m_vSelFlag, nRows);
                ResizeFlags(m_vPrevSelFlag, nRows);
                if (!CountSelFlags(m_vSelFlag)) {
                    if (m_vSelFlag.GetSize() > 0) m_vSelFlag.At(0) = 1;
                    m_nCurSel = 0;
                }
            }
            if (!CountSelFlags(m_vSelFlag)) {
                // With nothing selected, the previous flags are restored when they have the same
                // length; for example, a click that cleared the only selected row is undone.
                if (m_vSelFlag.GetSize() == m_vPrevSelFlag.GetSize()) {
                    m_vSelFlag = m_vPrevSelFlag;
                    m_nCurSel = m_nPrevSel;
                    // If the previous flags were empty too, row 0 is used.
                    if (!CountSelFlags(m_vSelFlag) && m_vSelFlag.GetSize() > 0) m_vSelFlag.At(0) = 1;
                } else if (m_vSelFlag.GetSize() > 0) {
                    m_vSelFlag.At(0) = 1;
                    m_nCurSel = 0;
                } else {
                    // An empty flag vector becomes the single flag [1] on row 0.
                    m_vSelFlag.assign(1, 1);
                    m_nCurSel = 0;
                }
                m_nAnchor = m_nCurSel;
            }
        }
        for (int i = 0; i < m_vSelFlag.GetSize(); ++i) Box()->SetSel(m_vSelFlag.At(i), i);
        Box()->SetAnchorIndex(m_nAnchor);
        Box()->SetCaretIndex(m_nCurSel);
        Box()->SetTopIndex(m_nTopIndex);
        // This snapshot is what the next call restores from.
        m_vPrevSelFlag = m_vSelFlag;
    } else {
        if (!m_bAllowNoSel) {
            // In single-select mode, -1 falls back to the previous row, or to row 0; an index past
            // the rows becomes 0. For example, with 3 rows and m_nCurSel 5, row 0 is selected.
            if (m_nCurSel == -1) m_nCurSel = m_nPrevSel == -1 ? 0 : m_nPrevSel;
            if (m_nCurSel >= Box()->GetCount()) m_nCurSel = 0;
        }
        Box()->SetCurSel(m_nCurSel);
        Box()->SetTopIndex(m_nTopIndex);
    }
    // The row remembered here is the fallback for the next call.
    m_nPrevSel = m_nCurSel;
    Box()->SetRedraw(TRUE);
}

template <class T>
void cCtrlList<T>::DataToCtrl()
{
    // Reloading from the source throws away list edits that were not stored with CtrlToData.
    if (m_nDataKind == 1 && m_pSrc && m_pData) {
        *m_pData = *m_pSrc;
        if (m_pEdit) {
            // The unsigned compare also treats -1 as out of range. With no selection, or with a
            // source that shrank below the current row, the last record's row is selected; for
            // example, 5 records, offset 0 and data index 7 give row 4.
            if (static_cast<unsigned>(GetCurDataIndex()) >= static_cast<unsigned>(m_pData->GetSize())) {
                if (m_bMultiSel) SelectOnly(m_pData->GetSize() - 1 - m_nDataOffset, TRUE);
                else SetCurSel(m_pData->GetSize() - 1 - m_nDataOffset, TRUE);
            }
            LoadEditData();
        }
    }
    Redraw();
}

template <class T>
void cCtrlList<T>::CtrlToData()
{
    // The whole working vector replaces the source.
    if (m_nDataKind == 1 && m_pSrc && m_pData) *m_pSrc = *m_pData;
}

template <class T>
void cCtrlList<T>::OnKillFocus()
{
    // Puts the stored row back into the box when focus leaves it.
    Box()->SetCurSel(m_nCurSel);
}

// ---- Selection and the edit copy ----

template <class T>
void cCtrlList<T>::SetCurSel(int nRow, BOOL bLoad)
{
    m_nCurSel = nRow;
    // A -1 becomes row 0 unless the list may have no selection.
    if (m_nCurSel == -1 && !m_bAllowNoSel) m_nCurSel = 0;
    // The unsigned compare sends negative and too-large rows to -1; for example, with 4 rows, row
    // 4 becomes -1.
    if (static_cast<unsigned>(m_nCurSel) >= static_cast<unsigned>(RowCount())) m_nCurSel = -1;
    // The edit copy is loaded before the box selection changes.
    if (bLoad) LoadEditData();
    if (m_bMultiSel) {
        // A row outside the flags, including -1, moves the caret to the last flag, which is -1
        // when there are no flags.
        if (static_cast<unsigned>(m_nCurSel) < static_cast<unsigned>(m_vSelFlag.GetSize()))
            m_vSelFlag.At(m_nCurSel) = 1;
        else
            m_nCurSel = m_vSelFlag.GetSize() - 1;
        Box()->SetSel(TRUE, m_nCurSel);
        Box()->SetCaretIndex(m_nCurSel);
        m_nAnchor = m_nCurSel;
        Box()->SetAnchorIndex(m_nAnchor);
    } else {
        Box()->SetCurSel(m_nCurSel);
    }
}

template <class T>
void cCtrlList<T>::SelectOnly(int nRow, BOOL bLoad)
{
    // In multi-select mode the caret, anchor and every flag are cleared in both the box and the
    // vector first. In single-select mode SetCurSel replaces the selection on its own.
    if (m_bMultiSel) {
        m_nCurSel = -1;
        Box()->SetCaretIndex(-1);
        m_nAnchor = -1;
        Box()->SetAnchorIndex(-1);
        Refill(m_vSelFlag, 0);
        for (int i = 0; i < m_vSelFlag.GetSize(); ++i) Box()->SetSel(0, i);
    }
    SetCurSel(nRow, bLoad);
}

template <class T>
void cCtrlList<T>::SelectNext(BOOL bLoad)
{
    // From the last row, nNext is past the rows and SetCurSel turns it into -1.
    const int nNext = m_nCurSel + 1;
    if (m_bMultiSel) {
        Refill(m_vSelFlag, 0);
        if (nNext < m_vSelFlag.GetSize()) m_vSelFlag.At(nNext) = 1;
    }
    SetCurSel(nNext, bLoad);
}

template <class T>
BOOL cCtrlList<T>::SelectAtPoint(POINT pt)
{
    const int nRow = Box()->RowAtScreenPoint(pt);
    // The scroll position is saved so that Redraw keeps it.
    m_nTopIndex = Box()->GetTopIndex();
    const int nCount = Box()->GetCount();
    // Returns 0, so no menu opens, for clicks off the rows or on lists without records.
    if (m_nDataKind != 1 || nRow < 0 || nRow >= nCount) return 0;
    if (m_bMultiSel) {
        Box()->SetAnchorIndex(nRow);
        Box()->SetCaretIndex(nRow);
        // The flags are sized to the row count before nRow is used as an index into them.
        ResizeFlags(m_vSelFlag, nCount);
        ResizeFlags(m_vPrevSelFlag, nCount);
        if (m_vSelFlag.At(nRow)) {
            Box()->SetSel(TRUE, nRow);  // a click inside a multiple selection keeps it
        } else {
            // A click outside the selection replaces it with the clicked row alone.
            Refill(m_vSelFlag, 0);
            m_vSelFlag.At(nRow) = 1;
            for (int i = 0; i < m_vSelFlag.GetSize(); ++i) Box()->SetSel(m_vSelFlag.At(i), i);
        }
    } else {
        Box()->SetCurSel(nRow);
    }
    m_nCurSel = nRow;
    // Focus is needed because RunCommand acts only while this box has focus.
    if (m_hWnd) SetFocus(m_hWnd);
    return 1;
}

template <class T>
BOOL cCtrlList<T>::OnContextMenu(WPARAM wParam, LPARAM lParam)
{
    // WM_CONTEXTMENU carries the window in wParam; returning FALSE leaves messages for other
    // windows to other handlers.
    if (!m_hWnd || reinterpret_cast<HWND>(wParam) != m_hWnd) return FALSE;
    // With no popup, the message is taken but no menu opens.
    if (!m_hPopup) return TRUE;
    // The coordinates are signed shorts because screen positions can be negative.
    const POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // The point (-1, -1) marks a menu opened from the keyboard; the menu is placed at the selected
    // row, and nothing opens when no row is selected.
    if (pt.x == -1 && pt.y == -1) {
        const int nRow = GetCurSel();
        if (nRow != -1) OpenMenuOnSelectedRow(MenuPointOfRow(nRow));
    } else if (SelectAtPoint(pt)) {
        OpenMenuOnSelectedRow(pt);
    }
    return TRUE;
}

template <class T>
int cCtrlList<T>::GetCurSel() const
{
    if (Box()->GetCount() <= 0) return -1;
    if (!m_bMultiSel) return Box()->GetCurSel();
    const int nCaret = Box()->GetCaretIndex();
    // In multi-select mode the caret counts only when its flag is set. A caret on an unselected
    // row gives -1.
    if (nCaret >= 0 && nCaret < m_vSelFlag.GetSize() && m_vSelFlag.At(nCaret)) return nCaret;
    return -1;
}

template <class T>
int cCtrlList<T>::GetCurDataIndex() const
{
    const int nRow = GetCurSel();
    // Adds the offset to the row; no selection and the extra row both give -1. For example, offset
    // 2 and row 3 give data index 5.
    if (nRow == -1 || IsExtraRow(nRow)) return -1;
    return nRow + m_nDataOffset;
}

template <class T>
BOOL cCtrlList<T>::IsExtraRow(int nRow) const
{
    if (!m_bExtraRow || m_nDataKind != 1 || !m_pData) return 0;
    // The extra row is the row just after the last record. For example, with 5 records and offset
    // 1, rows 0–3 are records and row 4 is the extra row.
    return nRow + m_nDataOffset == m_pData->GetSize() ? 1 : 0;
}

template <class T>
int cCtrlList<T>::CountSelFlags(const cVector<int>& flags)
{
    return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](int f) { return f != 0; }));
}

template <class T>
BOOL cCtrlList<T>::OnSelChange()
{
    m_nTopIndex = Box()->GetTopIndex();
    if (m_bMultiSel) {
        const int n = Box()->GetCount();
        ResizeFlags(m_vSelFlag, n);
        ResizeFlags(m_vPrevSelFlag, n);
        // The box's selection state is copied into the flags.
        for (int i = 0; i < n; ++i) m_vSelFlag.At(i) = Box()->GetSel(i);
        m_nCurSel = Box()->GetCaretIndex();
        m_nAnchor = Box()->GetAnchorIndex();
        const bool bCaretSelected =
            static_cast<unsigned>(m_nCurSel) < static_cast<unsigned>(n) && m_vSelFlag.At(m_nCurSel);
        // The caret can be left on a row that was just deselected. When there is an edit copy, the
        // caret moves to the first selected row; if no row is selected, it stays where it is.
        if (m_pEdit && !bCaretSelected) {
            const auto it = std::find_if(m_vSelFlag.begin(), m_vSelFlag.end(), [](int f) { return f != 0; });
            if (it != m_vSelFlag.end()) m_nCurSel = static_cast<int>(it - m_vSelFlag.begin());
            Box()->SetCaretIndex(m_nCurSel);
            Box()->SetAnchorIndex(m_nCurSel);
        }
    } else {
        m_nCurSel = GetCurSel();
    }
    // With no record row (no selection, or the extra row), the edit copy is reset to m_Default and
    // 0 is returned; 1 means a record was loaded.
    if (!IsRecordRow(m_nCurSel)) {
        if (!m_pEdit) return 0;
        *m_pEdit = m_Default;
        Redraw();
        return 0;
    }
    if (m_nDataKind == 1) LoadRecord(m_nCurSel);
    Redraw();
    return 1;
}

template <class T>
void cCtrlList<T>::LoadEditData()
{
    if (m_nCurSel == -1 || !m_pEdit || m_nDataKind != 1 || IsExtraRow(m_nCurSel)) return;
    LoadRecord(m_nCurSel);
}

template <class T>
BOOL cCtrlList<T>::StoreEdit()
{
    // Writes the edit copy into the current record. Returns 0 when no record row is selected, and
    // otherwise the result of Finish.
    if (!IsRecordRow(m_nCurSel)) return 0;
    if (m_nDataKind == 1 && m_pEdit) RecordAt(m_nCurSel) = *m_pEdit;
    return Finish();
}

// ---- Record operations ----

template <class T>
int cCtrlList<T>::InsertAt(int nIndex, const T& record)
{
    // Clamps the position into the vector: -3 becomes 0, and 12 in a vector of 10 becomes 10 (an
    // append). Returns the position actually used.
    const int nAt = std::min(std::max(nIndex, 0), m_pData->GetSize());
    m_pData->insert(m_pData->begin() + nAt, record);
    return nAt;
}

template <class T>
BOOL cCtrlList<T>::AddNew()
{
    // The maximum counts only records past the offset; with offset 1 and maximum 8, adding is
    // refused at size 9.
    if (m_pData->GetSize() >= m_nDataOffset + m_nMaxNum) {
        ListRefuse();
        return 0;
    }
    m_pData->push_back(T());
    // The box has not been redrawn yet, so its row count minus the extra row equals the old record
    // count, which is the new record's row. For example, 3 records plus the extra row give 4 rows,
    // so the new record is row 3.
    m_nCurSel = Box()->GetCount() - (m_bExtraRow ? 1 : 0);
    if (m_pEdit) *m_pEdit = m_pData->back();
    return Finish();
}

template <class T>
BOOL cCtrlList<T>::InsertNew()
{
    m_nCurSel = GetCurSel();
    // With no selection, the new record goes in at the top.
    if (m_nCurSel == -1) m_nCurSel = 0;
    if (m_pData->GetSize() >= m_nDataOffset + m_nMaxNum) {
        ListRefuse();
        return 0;
    }
    // The blank record goes in before the current record and takes over its row.
    const int nAt = InsertAt(m_nDataOffset + m_nCurSel, T());
    if (m_pEdit) *m_pEdit = m_pData->At(nAt);
    if (m_bMultiSel) {
        // Each flag vector grows by one so that both keep up with the row count.
        m_vSelFlag.push_back(0);
        m_vPrevSelFlag.push_back(0);
    }
    m_nLastOp = kListOpInsert;
    return Finish();
}

template <class T>
BOOL cCtrlList<T>::ClearData()
{
    if (!m_bMultiSel) {
        m_nCurSel = GetCurSel();
        if (IsRecordRow(m_nCurSel)) {
            ResetRecord(RecordAt(m_nCurSel));
            LoadRecord(m_nCurSel);
        }
    } else {
        for (int i = 0; i < m_vSelFlag.GetSize(); ++i)
            if (m_vSelFlag.At(i) && !IsExtraRow(i) && i < RecordCount()) ResetRecord(RecordAt(i));
        if (IsRecordRow(m_nCurSel) && m_nCurSel < RecordCount()) LoadRecord(m_nCurSel);
    }
    return Finish();
}

template <class T>
BOOL cCtrlList<T>::Delete(int nRow, BOOL bCurOnly)
{
    // m_nLastOp is set only when a delete succeeds.
    const BOOL bDone = m_bMultiSel ? DeleteMulti(bCurOnly) : DeleteSingle(nRow);
    if (bDone) m_nLastOp = kListOpDelete;
    return bDone;
}

template <class T>
BOOL cCtrlList<T>::DeleteSingle(int nRow)
{
    // -1 means the current selection.
    m_nCurSel = nRow == -1 ? GetCurSel() : nRow;
    // With no record row nothing is erased, but Finish still runs and its result is returned.
    if (!IsRecordRow(m_nCurSel)) return Finish();
    // Refused at the minimum; for example, with offset 0 and minimum 1, a single record cannot be
    // deleted.
    if (m_pData->GetSize() <= m_nDataOffset + m_nMinNum) {
        ListRefuse();
        return 0;
    }
    m_pData->erase(m_pData->begin() + (m_nDataOffset + m_nCurSel));
    // The following record slides into this row and is loaded. After the last record is deleted,
    // the selection moves up one row, or to none when the list is empty.
    if (m_nDataOffset + m_nCurSel < m_pData->GetSize()) {
        LoadRecord(m_nCurSel);
    } else {
        m_nCurSel -= 1;
        Box()->SetCurSel(m_nCurSel);
        if (m_pEdit) {
            if (RecordCount() <= 0) {
                ResetRecord(*m_pEdit);
                m_nCurSel = -1;
            } else {
                LoadRecord(m_nCurSel);
            }
        }
    }
    return Finish();
}

template <class T>
BOOL cCtrlList<T>::DeleteMulti(BOOL bCurOnly)
{
    if (m_pData->GetSize() <= m_nDataOffset + m_nMinNum) {
        ListRefuse();
        return 0;
    }
    int nErased = 0;
    // i is not advanced after an erase, because the next row slides into position i.
    for (int i = 0; i < m_vSelFlag.GetSize();) {
        if (bCurOnly && i != m_nCurSel) {
            ++i;
            continue;
        }
        // Erasing stops at the minimum and leaves the remaining selected rows in place. For
        // example, with minimum 2 and 4 records all selected, two are erased.
        if (m_pData->GetSize() <= m_nDataOffset + m_nMinNum) break;
        if (IsExtraRow(i) || !m_vSelFlag.At(i) || i >= RecordCount()) {
            ++i;
            continue;
        }
        // Erasing a row above the current one moves the current row index up, so it stays on the
        // same record.
        if (i < m_nCurSel) m_nCurSel -= 1;
        m_pData->erase(m_pData->begin() + (m_nDataOffset + i));
        m_vSelFlag.erase(m_vSelFlag.begin() + i);
        ++nErased;
        if (bCurOnly) break;  // the current row alone
    }
    if (!nErased) {
        ListRefuse();
        return 0;
    }
    // A current row that ends up past the last record steps back one row when there is no extra
    // row to hold it.
    if (m_nCurSel == RecordCount() && !m_bExtraRow) m_nCurSel -= 1;
    // After the delete, the selection narrows to the current row alone.
    Refill(m_vSelFlag, 0);
    if (static_cast<unsigned>(m_nCurSel) < static_cast<unsigned>(m_vSelFlag.GetSize())) m_vSelFlag.At(m_nCurSel) = 1;
    if (m_pEdit) {
        if (RecordCount() <= 0) {
            ResetRecord(*m_pEdit);
            m_nCurSel = -1;
        } else if (IsExtraRow(m_nCurSel)) {
            ResetRecord(*m_pEdit);
        } else if (m_nCurSel != -1) {
            LoadRecord(m_nCurSel);
        }
    }
    return Finish();
}

template <class T>
BOOL cCtrlList<T>::SetDataNum(int n)
{
    // n counts records after the offset and must lie between the minimum and the maximum.
    if (n < m_nMinNum || n > m_nMaxNum) {
        ListRefuse();
        return 0;
    }
    m_pData->resize(static_cast<size_t>(m_nDataOffset + n));
    // The current record is reloaded if it still exists; otherwise the selection goes to row 0, or
    // to none when no records remain.
    if (m_nCurSel != -1 && m_nDataOffset + m_nCurSel < m_pData->GetSize()) {
        LoadRecord(m_nCurSel);
    } else {
        m_nCurSel = 0;
        Box()->SetCurSel(0);
        if (m_pEdit) {
            if (RecordCount() <= 0) {
                ResetRecord(*m_pEdit);
                m_nCurSel = -1;
            } else {
                LoadRecord(0);
            }
        }
    }
    return Finish();
}

// ---- Clipboard ----

template <class T>
BOOL cCtrlList<T>::Copy()
{
    // In multi-select mode every selected record is copied in order; the result is 1 even when
    // nothing was copied.
    if (m_bMultiSel) {
        m_vClip.clear();
        for (int i = 0; i < m_vSelFlag.GetSize(); ++i) {
            if (i == m_vSelFlag.GetSize() - 1 && IsExtraRow(i)) continue;
            if (m_vSelFlag.At(i) && i < RecordCount()) m_vClip.push_back(RecordAt(i));
        }
        return 1;
    }
    m_nCurSel = GetCurSel();
    if (!IsRecordRow(m_nCurSel)) {
        ListRefuse();
        return 0;
    }
    // In single-select mode the clipboard holds only the current record.
    m_vClip.assign(1, RecordAt(m_nCurSel));
    return 1;
}

template <class T>
BOOL cCtrlList<T>::Cut()
{
    if (!Copy()) return 0;
    // Delete removes what Copy took: the selected rows in multi-select mode, or the current row in
    // single-select mode.
    return Delete(-1, FALSE) ? 1 : 0;
}

// A paste that would take the list past its maximum is refused whole: the limits are
// limits that the files and the Game rely on.
template <class T>
BOOL cCtrlList<T>::Paste()
{
    // Refused with no selection, when the pasted records would pass the maximum, or when the list
    // is already full. For example, with offset 0, maximum 10, 8 records and 3 on the clipboard,
    // 11 > 10 is refused.
    m_nCurSel = GetCurSel();
    if (m_nCurSel == -1 || m_pData->GetSize() + m_vClip.GetSize() > m_nDataOffset + m_nMaxNum ||
        m_pData->GetSize() >= m_nDataOffset + m_nMaxNum) {
        ListRefuse();
        return 0;
    }
    if (!m_vClip.empty()) {
        // The clipboard records go in at the current row in order and push the current record
        // down; the first pasted record becomes current.
        for (int i = 0; i < m_vClip.GetSize(); ++i) InsertAt(m_nDataOffset + m_nCurSel + i, m_vClip.At(i));
        LoadRecord(m_nCurSel);
    }
    return Finish();
}

// ---- Keys, menus and commands ----

template <class T>
BOOL cCtrlList<T>::BindAccelerators(WORD wTableId, int nMode, int nKind)
{
    // The table is registered with the dialog even when no slot ids exist for this mode and kind.
    if (m_pDlg) m_pDlg->AddAccelerator(m_hWnd, wTableId);
    const WORD* pIds = ListAccelIds(nMode, nKind);
    // With no ids, a debug message is written, FALSE is returned, and the previous ids stay in
    // place.
    if (!pIds) {
        DebugMsgf("アクセラレータのIDが用意されていません！");
        return FALSE;
    }
    SetAccelIds(pIds);
    return TRUE;
}

template <class T>
void cCtrlList<T>::BindAccelerators(WORD wTableId, WORD wCut, WORD wCopy, WORD wPaste, WORD wAdd, WORD wInsert,
                                    WORD wClear, WORD wDelete)
{
    if (m_pDlg) m_pDlg->AddAccelerator(m_hWnd, wTableId);
    // The argument order is the slot order.
    const WORD ids[kListSlotCount] = {wCut, wCopy, wPaste, wAdd, wInsert, wClear, wDelete};
    SetAccelIds(ids);
}

template <class T>
BOOL cCtrlList<T>::BindPopupMenu(WORD wMenuId, int nMode, int nKind)
{
    // The first submenu of the menu resource in this module becomes the popup.
    m_hPopup = GetSubMenu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wMenuId)), 0);
    const WORD* pIds = ListMenuIds(nMode, nKind);
    if (!pIds) {
        DebugMsgf("ポップアップメニューのIDが用意されていません！");
        return FALSE;
    }
    SetMenuIds(pIds);
    return TRUE;
}

template <class T>
void cCtrlList<T>::BindPopupMenu(WORD wMenuId, WORD wCut, WORD wCopy, WORD wPaste, WORD wAdd, WORD wInsert,
                                 WORD wClear, WORD wDelete)
{
    m_hPopup = GetSubMenu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wMenuId)), 0);
    const WORD ids[kListSlotCount] = {wCut, wCopy, wPaste, wAdd, wInsert, wClear, wDelete};
    SetMenuIds(ids);
}

template <class T>
BOOL cCtrlList<T>::InitMenu(WORD wTableId, WORD wMenuId, int nMode, int nKind)
{
    // Both bindings run even when the first one fails; the result is TRUE only when both succeed.
    const BOOL bAccel = BindAccelerators(wTableId, nMode, nKind);
    const BOOL bMenu = BindPopupMenu(wMenuId, nMode, nKind);
    return bAccel && bMenu;
}

template <class T>
BOOL cCtrlList<T>::RunSlot(int nSlot)
{
    switch (nSlot) {
    case kListCut: return Cut();
    case kListCopy: return Copy();
    case kListPaste: return Paste();
    case kListAdd: return AddNew();
    case kListInsert: return InsertNew();
    case kListClear: return ClearData();
    case kListDelete: return Delete(-1, FALSE);
    }
    return 0;
}

template <class T>
BOOL cCtrlList<T>::RunCommand(const WORD* pIds, WPARAM wParam)
{
    // Acting only while this box has focus lets several lists share the same command ids.
    if (!m_hWnd || GetFocus() != m_hWnd) return FALSE;
    const WORD wId = LOWORD(wParam);
    // Id 0 marks an unused slot, so it never matches.
    if (!wId) return FALSE;
    for (int nSlot = 0; nSlot < kListSlotCount; ++nSlot)
        if (pIds[nSlot] == wId) return RunSlot(nSlot) ? TRUE : FALSE;
    return FALSE;
}

template <class T>
void cCtrlList<T>::OnKey(UINT vk, LPARAM lParam, BOOL bCtrl)
{
    for (int nSlot = 0; nSlot < kListSlotCount; ++nSlot) {
        // Slots with no accelerator id, a different key, or a Ctrl key that is needed but not held
        // are skipped. Every slot that matches sends its id to the dialog as WM_COMMAND.
        if (!m_wAccelId[nSlot] || vk != ListSlotKey(nSlot)) continue;
        if (ListSlotNeedsCtrl(nSlot) && !bCtrl) continue;
        if (m_pDlg) SendMessageA(m_pDlg->GetHwnd(), WM_COMMAND, m_wAccelId[nSlot], 0);
    }
}

// ---- Edit dialogs ----

template <class T>
template <class TDlg, class... Args>
int cCtrlList<T>::RunEditDialog(cDlg** ppDlg, int nAppMode, cModelessList* pModeless, Args... args)
{
    // Opens only on a record row; returns 0 otherwise.
    if (GetCurDataIndex() == -1) return 0;
    m_nLastOp = kListOpEdit;
    if (pModeless) {
        // nAppMode 1 hides the modeless windows and 2 disables them; after the dialog, the same
        // mode restores them.
        if (nAppMode == 1) pModeless->ShowAll(FALSE);
        if (nAppMode == 2) pModeless->EnableAll(FALSE);
    }
    // *ppDlg points at the dialog only while its modal loop runs and is cleared after the delete.
    TDlg* pEditDlg = new TDlg(args...);
    *ppDlg = pEditDlg;
    const int nResult = pEditDlg->DoModal(0);
    delete pEditDlg;
    *ppDlg = nullptr;
    // A nonzero result runs Finish and tells the owning dialog; the DoModal result is returned.
    if (nResult) {
        Finish();
        if (m_pDlg) m_pDlg->OnListItemEdited(this);
    }
    if (pModeless) {
        if (nAppMode == 1) pModeless->ShowAll(TRUE);
        if (nAppMode == 2) pModeless->EnableAll(TRUE);
    }
    return nResult;
}

template <class T>
template <class TDlg>
int cCtrlList<T>::EditItem(cDlg** ppDlg, WORD nTemplateId, cModelessList* pModeless, int nAppMode, BOOL bCentre)
{
    // Passed to the TDlg constructor: the template id, the parent dialog, 1, the modeless list,
    // this list as owner only when centring, and the centring flag.
    return RunEditDialog<TDlg>(ppDlg, nAppMode, pModeless, static_cast<UINT>(nTemplateId), m_pDlg, 1, pModeless,
                               bCentre ? static_cast<cCtrl*>(this) : nullptr, bCentre ? 1 : 0);
}

template <class T>
template <class TDlg>
int cCtrlList<T>::EditItem(cDlg** ppDlg, WORD nTemplateId, const EDITDLG_PARAM* pParam, cModelessList* pModeless,
                           int nAppMode, int nCentre, cCtrl* pOwnerList)
{
    // The owner is pOwnerList if given, else this list when nCentre is nonzero, else none; the
    // centring value is passed only along with an owner.
    cCtrl* pOwner = pOwnerList ? pOwnerList : nCentre ? static_cast<cCtrl*>(this) : nullptr;
    const int nOwnerParam = pOwner ? nCentre : 0;
    return RunEditDialog<TDlg>(ppDlg, nAppMode, pModeless, static_cast<UINT>(nTemplateId), m_pDlg, 1, pParam,
                               pModeless, pOwner, nOwnerParam);
}

template <class T>
template <class TDlg>
int cCtrlList<T>::InsertNewAndEdit(int nUnused, cDlg** ppDlg, WORD nTemplateId, cModelessList* pModeless,
                                   int nAppMode, BOOL bCentre)
{
    // When the insert is refused, this returns 1 without opening a dialog.
    if (!InsertNew()) return 1;
    return FinishInsert(EditItem<TDlg>(ppDlg, nTemplateId, pModeless, nAppMode, bCentre));
}

template <class T>
int cCtrlList<T>::FinishInsert(int nResult)
{
    if (!nResult) {
        // A cancelled insert takes back its own record, even where the list's minimum would
        // refuse a delete: the list was valid without it.
        const int nMinNum = m_nMinNum;
        m_nMinNum = 0;
        Delete(m_nCurSel, TRUE);
        m_nMinNum = nMinNum;
        return 0;
    }
    // On OK the selection moves to the next row, which holds the record that was current before
    // the insert, and loads it.
    SelectNext(TRUE);
    Finish();
    return 1;
}

template <class T>
template <class TDlg>
int cCtrlList<T>::EditWithRequest(cDlg** ppDlg, WORD nTemplateId, BOOL bNew, int nContext, cModelessList* pModeless)
{
    const int nIndex = GetCurDataIndex();
    if (nIndex == -1) return 0;
    EDITDLG_PARAM request;
    // The dialog gets a pointer into the working vector and edits that record in place.
    request.pRecord = &m_pData->At(nIndex);
    request.bNew = bNew;
    request.nContext = nContext;
    // nAppMode 0 leaves the modeless windows as they are.
    return EditItem<TDlg>(ppDlg, nTemplateId, &request, pModeless, 0, 1, nullptr);
}

template <class T>
template <class TDlg>
int cCtrlList<T>::EditCurrent(cDlg** ppDlg, WORD nTemplateId, int nContext, cModelessList* pModeless)
{
    return EditWithRequest<TDlg>(ppDlg, nTemplateId, FALSE, nContext, pModeless);
}

template <class T>
template <class TDlg>
int cCtrlList<T>::InsertAndEditCurrent(cDlg** ppDlg, WORD nTemplateId, int nContext, cModelessList* pModeless)
{
    if (!InsertNew()) return 0;
    return FinishInsert(EditWithRequest<TDlg>(ppDlg, nTemplateId, TRUE, nContext, pModeless));
}

// ---- The file list's operations ----

// AddItem and AddItems exist for lists of strings only (ctrllist.cpp).

template <class T>
void cCtrlList<T>::RemoveAll()
{
    // Records past the offset are removed and the offset prefix is kept; with no record row left,
    // OnSelChange resets the edit copy.
    if (m_pData) m_pData->resize(static_cast<size_t>(m_nDataOffset));
    OnSelChange();
    Finish();
}
