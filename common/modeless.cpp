#include <algorithm>

#include "dlg.h"
#include "propsheet.h"

void cModelessList::Add(cDlg* pDlg)
{
    if (!Contains(pDlg)) m_Dlgs.push_back(pDlg);
}

int cModelessList::Remove(cDlg* pDlg)
{
    auto it = std::find(m_Dlgs.begin(), m_Dlgs.end(), pDlg);
    if (it == m_Dlgs.end()) return 0;
    m_Dlgs.erase(it);
    return 1;
}

int cModelessList::Contains(const cDlg* pDlg) const
{
    return std::find(m_Dlgs.begin(), m_Dlgs.end(), pDlg) != m_Dlgs.end() ? 1 : 0;
}

void cModelessList::AddSheet(cPropSheet* pSheet, cPropSheet** ppOwner)
{
    m_Sheets.push_back(SheetEntry{pSheet, ppOwner});
}

int cModelessList::RemoveSheet(cPropSheet* pSheet)
{
    for (auto it = m_Sheets.begin(); it != m_Sheets.end(); ++it) {
        if (it->pSheet != pSheet) continue;
        m_Sheets.erase(it);
        return 1;
    }
    return 0;
}

void cModelessList::ShowAll(BOOL bShow)
{
    for (cDlg* pDlg : m_Dlgs)
        if (pDlg->GetHwnd()) ShowWindow(pDlg->GetHwnd(), bShow ? SW_SHOW : SW_HIDE);
    for (const SheetEntry& entry : m_Sheets)
        if (entry.pSheet->GetHwnd()) ShowWindow(entry.pSheet->GetHwnd(), bShow ? SW_SHOW : SW_HIDE);
}

void cModelessList::EnableAll(BOOL bEnable)
{
    for (cDlg* pDlg : m_Dlgs)
        if (pDlg->GetHwnd()) pDlg->Enable(bEnable);
    for (const SheetEntry& entry : m_Sheets) {
        if (!entry.pSheet->GetHwnd()) continue;
        if (bEnable) entry.pSheet->RemoveStyle(WS_DISABLED);
        else entry.pSheet->AddStyle(WS_DISABLED);
    }
}

void cModelessList::IdleAll()
{
    // An idle operation may open or close windows: walk a copy.
    const cVector<cDlg*> dlgs = m_Dlgs;
    for (cDlg* pDlg : dlgs)
        if (Contains(pDlg)) pDlg->OnIdle();
}

namespace {

// The dialog is the one the user works in: the active window, or for a property page the
// current page of the active sheet.
bool IsActiveDialog(const cDlg* pDlg, HWND hSheet)
{
    HWND hActive = GetActiveWindow();
    if (pDlg->GetKind() == kWndPage)
        return hActive == hSheet && reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == pDlg->GetHwnd();
    return hActive == pDlg->GetHwnd();
}

}  // namespace

int cModelessList::TranslateMsg(MSG* pMsg)
{
    // Each step returns as soon as it consumed the message: the handlers it ran may have
    // changed the lists.
    for (int i = 0; i < m_Dlgs.GetSize(); ++i) {
        cDlg* pDlg = m_Dlgs.At(i);
        HWND hDlg = pDlg->GetHwnd();
        if (!hDlg || !IsActiveDialog(pDlg, pDlg->m_hSheet)) continue;
        const cVector<cWnd::ACCELENTRY> accels = pDlg->m_Accels;
        for (const cWnd::ACCELENTRY& entry : accels) {
            if (!entry.hAccel) continue;
            if (entry.hTarget != hDlg && GetFocus() != entry.hTarget) continue;
            if (TranslateAcceleratorA(hDlg, entry.hAccel, pMsg)) return 1;
        }
    }
    for (int i = 0; i < m_Sheets.GetSize(); ++i) {
        const SheetEntry entry = m_Sheets.At(i);
        HWND hSheet = entry.pSheet->GetHwnd();
        if (!hSheet || SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) continue;
        // Closed with OK, Cancel or its close box: the sheet goes with its pages.
        entry.pSheet->Destroy();
        delete entry.pSheet;
        if (entry.ppOwner) *entry.ppOwner = nullptr;
        return 1;
    }
    // Property pages are left to their sheet's own dialog-message check.
    for (int i = 0; i < m_Dlgs.GetSize(); ++i) {
        cDlg* pDlg = m_Dlgs.At(i);
        if (pDlg->GetHwnd() && pDlg->GetKind() != kWndPage && IsDialogMessageA(pDlg->GetHwnd(), pMsg)) return 1;
    }
    for (int i = 0; i < m_Sheets.GetSize(); ++i) {
        HWND hSheet = m_Sheets.At(i).pSheet->GetHwnd();
        if (hSheet && SendMessageA(hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg))) return 1;
    }
    return 0;
}
