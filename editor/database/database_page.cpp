/*
 * Shared code of the database pages: the page sets its metrics and adds the list menu and the
 * edit-copy reload to the record dialog's message handling, while the record dialog attaches,
 * stores, quietly refreshes and enables its bound controls.
 */
#include "database_page.h"

cDatabasePageBase::cDatabasePageBase(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cRecordDlg(nTemplateId, pParent, kWndPage, pList)
{
    // The sheet gives the page its size: no client size of its own.
    SetMetrics(0, 0, 100, 100, 640, 480, 0, FALSE, 0, 0, 0, 0);
}

INT_PTR cDatabasePageBase::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handles each message first, and its result is returned whatever the additions below
    // do.
    const INT_PTR result = cRecordDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU: OnListContextMenu(wParam, lParam); break;
    case WM_NOTIFY:
        // Each activation by the sheet reloads the edit copy from the selected record.
        if (reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) LoadEditCopy();
        break;
    }
    return result;
}

void cRecordDlg::AttachValueCtrls()
{
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditShort);
    InitCtrlGroups(m_vComboByte);
    InitCtrlGroups(m_vComboInt);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vBitmap);
}

void cRecordDlg::StoreValueCtrls()
{
    // Lists are skipped here because the record list stores through its own StoreEdit.
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetKind() != kCtrlList) pCtrl->CtrlToData();
}

void cRecordDlg::RefreshOthers(const cCtrl* pFrom)
{
    Quietly([&] { RefreshOtherCtrls(0, pFrom); });
}

void cRecordDlg::EnableItem(WORD wId, BOOL bEnable)
{
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) pCtrl->Enable(bEnable);
}
