/*
 * Holds the command-id tables and key mapping of the list operation slots, and the list-control
 * code that needs the list box window: its subclass procedure, which records the top row on
 * scrolls, and the placement of its pop-up menu. It also defines the string-list appends, which
 * ignore the maximum and can drop duplicates.
 */
#include "ctrllist.h"

const char kListCtrlProp[] = "CTRL_LIST_CLASS";

namespace {

// Command ids by mode (rows 0..3: mode 0, rows 4..7: mode 1) and kind, in slot order.
const WORD kAccelIds[2][4][kListSlotCount] = {
    {
        {40009, 40001, 40007, 40002, 0, 40008, 0},
        {40019, 40012, 40017, 40013, 0, 40018, 0},
        {40029, 40022, 40027, 40023, 0, 40028, 0},
        {40098, 40091, 40096, 40092, 0, 40097, 0},
    },
    {
        {40009, 40001, 40007, 0, 40033, 0, 40032},
        {40019, 40012, 40017, 0, 40034, 0, 40035},
        {40029, 40022, 40027, 0, 40036, 0, 40037},
        {40098, 40091, 40096, 0, 40101, 0, 40102},
    },
};
// In both tables a zero leaves a slot without a command; mode 0 rows fill clear (and, for
// accelerators, add), mode 1 rows fill insert and delete.
const WORD kMenuIds[2][4][kListSlotCount] = {
    {
        {40038, 40039, 40040, 0, 0, 40041, 0},
        {40103, 40104, 40105, 0, 0, 40113, 0},
        {40108, 40109, 40110, 0, 0, 40114, 0},
        {40115, 40116, 40117, 0, 0, 40118, 0},
    },
    {
        {40038, 40039, 40040, 0, 40042, 0, 40043},
        {40103, 40104, 40105, 0, 40106, 0, 40107},
        {40108, 40109, 40110, 0, 40111, 0, 40112},
        {40115, 40116, 40117, 0, 40119, 0, 40120},
    },
};

const WORD* IdsOf(const WORD (&table)[2][4][kListSlotCount], int nMode, int nKind)
{
    // Kinds count from 1, so kind 1 reads row 0; mode 2 or kind 0 gives null.
    if (nMode < 0 || nMode > 1 || nKind < 1 || nKind > 4) return nullptr;
    return table[nMode][nKind - 1];
}

}  // namespace

const WORD* ListAccelIds(int nMode, int nKind)
{
    return IdsOf(kAccelIds, nMode, nKind);
}

const WORD* ListMenuIds(int nMode, int nKind)
{
    return IdsOf(kMenuIds, nMode, nKind);
}

UINT ListSlotKey(int nSlot)
{
    // Add and insert share I, and clear and delete share Delete; ListSlotNeedsCtrl makes the first
    // five slots Ctrl combinations, and in each mode only one slot of each pair has an id.
    static const UINT kKeys[kListSlotCount] = {'X', 'C', 'V', 'I', 'I', VK_DELETE, VK_DELETE};
    return kKeys[nSlot];
}

BOOL ListSlotNeedsCtrl(int nSlot)
{
    return nSlot < kListClear;
}

void ListRefuse()
{
    MessageBeep(MB_OK);
}

void cCtrlListBase::Subclass()
{
    if (m_pfnOldProc || !m_hWnd) return;
    SetPropA(m_hWnd, kListCtrlProp, this);
    // The property is set and the old procedure read before the swap, so no message reaches
    // ListSubclassProc without both.
    m_pfnOldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListSubclassProc));
}

void cCtrlListBase::OpenMenuOnSelectedRow(POINT pt)
{
    HWND hOwner = m_pDlg ? m_pDlg->GetHwnd() : nullptr;
    if (!hOwner) return;
    // Sent rather than posted, so the owner has loaded the row before the menu opens; the menu's
    // commands reach the owner as WM_COMMAND.
    SendMessageA(hOwner, WM_COMMAND, MAKEWPARAM(m_nId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    m_pDlg->RedrawList();
    TrackPopupMenu(m_hPopup, TPM_RIGHTBUTTON, pt.x, pt.y, 0, hOwner, nullptr);
}

POINT cCtrlListBase::MenuPointOfRow(int nRow)
{
    RECT rcClient = {}, rcRow = {};
    GetClientRect(m_hWnd, &rcClient);
    SendMessageA(m_hWnd, LB_GETITEMRECT, nRow, reinterpret_cast<LPARAM>(&rcRow));
    // A row partly outside the client area, such as row 20 in a ten-row view, is scrolled to the
    // top and measured again.
    if (rcRow.top < rcClient.top || rcRow.bottom > rcClient.bottom) {
        SendMessageA(m_hWnd, LB_SETTOPINDEX, nRow, 0);
        SendMessageA(m_hWnd, LB_GETITEMRECT, nRow, reinterpret_cast<LPARAM>(&rcRow));
    }
    // The row's bottom-left corner, so the menu opens just below the row.
    POINT pt = {rcRow.left, rcRow.bottom};
    ClientToScreen(m_hWnd, &pt);
    return pt;
}

LRESULT CALLBACK cCtrlListBase::ListSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* pList = static_cast<cCtrlListBase*>(GetPropA(hWnd, kListCtrlProp));
    if (!pList) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    const WNDPROC pfnOld = pList->m_pfnOldProc;
    if (uMsg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
        RemovePropA(hWnd, kListCtrlProp);
    } else if (uMsg == WM_VSCROLL) {
        // The top row as it stood when the scroll request arrived.
        pList->m_nTopIndex = static_cast<int>(SendMessageA(hWnd, LB_GETTOPINDEX, 0, 0));
    }
    return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}

template <>
void cCtrlList<cString>::AddItems(const cVector<cString>& texts, BOOL bUnique)
{
    if (!m_pData) return;
    for (const cString& text : texts) {
        const bool bListed =
            std::any_of(m_pData->begin(), m_pData->end(), [&](const cString& s) { return IsSameString(s, text); });
        if (!bUnique || !bListed) m_pData->push_back(text);
    }
    // The selection is read back before Finish redraws the rows.
    OnSelChange();
    Finish();
}

template <>
void cCtrlList<cString>::AddItem(const cString& text, BOOL bUnique)
{
    AddItems(cVector<cString>{text}, bUnique);
}
