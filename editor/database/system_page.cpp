/*
 * The base of the system settings pages. The Bind* helpers append a control binding to the
 * matching vector, OnInitDialog attaches and fills the bindings, and OnCommand re-runs Rule after
 * a change and marks the sheet changed. Only the page built with bMainPage saves the sheet on
 * apply, stops the music and reports the sheet closed on destruction. Every page stores its own
 * controls through Apply.
 */
#include "system_page.h"

#include "editor_globals.h"
#include "system_sheet.h"

cSystemPage::cSystemPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, BOOL bMainPage)
    : cRecordDlg(nTemplateId, pParent, 2, pList), m_bMainPage(bMainPage)
{
}

void cSystemPage::Apply()
{
    // A page that was never shown has no window and keeps its values.
    if (m_hWnd) CtrlsToData();
}

void cSystemPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    AttachValueCtrls();
    // Byte-bound check boxes and edits are attached through InitCtrlGroups, apart from
    // AttachValueCtrls.
    InitCtrlGroups(m_vCheckByte);
    InitCtrlGroups(m_vEditByte);
    // Rule is called on both sides of DataToCtrls; the second call sees the loaded values.
    Rule();
    DataToCtrls();
    Rule();
    m_bInitialised = 1;
}

void cSystemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnCommand(wParam, lParam);
    if (!m_bInitialised) return;
    const WORD wChanged = GetChangedCtrlId(wParam);
    // OnButton gets every click after initialisation, while Rule runs only when a bound control
    // reported a change.
    if (HIWORD(wParam) == BN_CLICKED) OnButton(LOWORD(wParam));
    if (wChanged) Rule();
    // Every command after initialisation marks the page changed, which enables the sheet's Apply
    // button.
    SendMessageA(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

INT_PTR cSystemPage::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = cRecordDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        // Pages other than the main one add nothing on destruction.
        if (!m_bMainPage) break;
        g_Music.Stop();
        // The main page's destruction stands for the whole sheet closing.
        OnSystemSheetClosed();
        return result;
    case WM_NOTIFY: {
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        // Rule re-runs each time an initialised page becomes active.
        if (nCode == static_cast<UINT>(PSN_SETACTIVE) && m_bInitialised) Rule();
        // Only the main page saves, so one apply writes the settings once rather than once per
        // page.
        if (m_bMainPage && nCode == static_cast<UINT>(PSN_APPLY)) SaveSystemSheet();
        // After OK or Cancel the message loop collects the closed sheet with the next message.
        if (m_bMainPage && (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)))
            PostMessageA(hWnd, WM_NULL, 0, 0);
        break;
    }
    }
    if (m_bInitialised) Paint();
    return result;
}

BOOL cSystemPage::IsChecked(WORD wId) const
{
    return IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED;
}

void cSystemPage::SetChecked(WORD wId, BOOL bCheck)
{
    CheckDlgButton(m_hWnd, wId, bCheck ? BST_CHECKED : BST_UNCHECKED);
}

void cSystemPage::BindCheck(WORD wId, int* pValue)
{
    m_vCheck.resize(m_vCheck.GetSize() + 1);
    m_vCheck.back().m_Param.Set(wId, pValue);
}

void cSystemPage::BindCheck(WORD wId, BYTE* pValue)
{
    m_vCheckByte.resize(m_vCheckByte.GetSize() + 1);
    // Byte values go to their own vector, which OnInitDialog attaches with InitCtrlGroups.
    m_vCheckByte.back().m_Param.Set(wId, pValue);
}

void cSystemPage::BindInt(WORD wId, WORD wSpin, int* pValue, int nMin, int nMax)
{
    m_vEditInt.resize(m_vEditInt.GetSize() + 1);
    m_vEditInt.back().m_Param.Set(wId, pValue, nMin, nMax, wSpin, 1);
}

void cSystemPage::BindByte(WORD wId, WORD wSpin, BYTE* pValue)
{
    m_vEditByte.resize(m_vEditByte.GetSize() + 1);
    // Byte edits are fixed to 0–255, the full range of BYTE.
    m_vEditByte.back().m_Param.Set(wId, pValue, 0, 255, wSpin, 1);
}

void cSystemPage::BindString(WORD wId, cString* pValue, int nMax, BOOL bDouble)
{
    m_vEditStr.resize(m_vEditStr.GetSize() + 1);
    m_vEditStr.back().m_Param.Set(wId, pValue, nMax, bDouble);
}

void cSystemPage::BindComboTable(WORD wId, int* pValue, const cVector<cString>& table)
{
    m_vComboInt.resize(m_vComboInt.GetSize() + 1);
    // Only table.data() is passed, so the table must stay alive and unchanged while the page
    // lives.
    m_vComboInt.back().m_Param.SetTable(wId, pValue, table.data(), 0);
}

void cSystemPage::BindComboItems(WORD wId, int* pValue, cVector<cString>* pItems)
{
    m_vComboInt.resize(m_vComboInt.GetSize() + 1);
    // pItems itself is handed to the binding and must stay valid while the page lives.
    m_vComboInt.back().m_Param.SetVector(wId, pValue, pItems, 0);
}

void cSystemPage::BindButton(WORD wId)
{
    m_vButton.resize(m_vButton.GetSize() + 1);
    m_vButton.back().m_Param.Set(wId);
}
