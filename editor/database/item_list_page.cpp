/*
 * The modal dialog of one list item. It binds its controls like any record dialog and writes them
 * back into the item only on OK. Cancel, Escape and the close box end it with 0, and so does its
 * destruction.
 */
#include "item_list_page.h"

cItemDlg::cItemDlg(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cRecordDlg(nTemplateId, pParent, kWndDialog, pList, pOwner, nOwnerParam)
{
    SetMetrics(0, 0, 0, 0, 0, 0, 0, FALSE, 0, 0, 0, 0);
}

cItemDlg::~cItemDlg()
{
    End(0);
}

void cItemDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnInitDialog(wParam, lParam);
    AttachValueCtrls();
    DataToCtrls();
    m_bInitialised = 1;
}

void cItemDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_ITEM_OK:
        // The controls are read back before End, while they still exist.
        CtrlsToData();
        End(IDOK);
        break;
    case IDC_ITEM_CANCEL:
    case IDCANCEL: End(0); break;
    }
}

INT_PTR cItemDlg::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return cRecordDlg::DlgProc(hWnd, uMsg, wParam, lParam);
}
