/*
 * Wraps a modeless Win32 property sheet whose pages are cDlg dialogs. Create links each page to
 * the sheet and the parent dialog, builds the page handles and opens the sheet. Register enters
 * the sheet in the modeless list, and the destructor closes the window and takes the sheet out of
 * that list. The other methods act on the open window through property-sheet messages and window
 * styles.
 */
#include "propsheet.h"

#include "msgbox.h"

cPropSheet::cPropSheet(int nMode, cDlg* pParent, cModelessList* pList)
    : m_nMode(nMode),
      m_hParent(pParent ? pParent->GetHwnd() : nullptr),
      m_pParentDlg(pParent),
      m_pModelessList(pList)
{
}

cPropSheet::~cPropSheet()
{
    Destroy();
    // A sheet built without a list, or one the list does not hold, is reported as a failed
    // destroy.
    if (!m_pModelessList || !m_pModelessList->RemoveSheet(this)) ErrorMsgf("ウインドウの破棄に失敗！");
}

void cPropSheet::Register(cPropSheet** ppOwner)
{
    m_pRegistrationKey = this;
    if (m_pModelessList) m_pModelessList->AddSheet(this, ppOwner);
}

int cPropSheet::Create()
{
    m_nMode = 1;
    m_PageHandles.clear();
    for (cDlg* pPage : m_Pages) {
        pPage->m_bModeless = 1;
        pPage->m_pSheet = this;
        pPage->m_pParentDlg = m_pParentDlg;
        PROPSHEETPAGEA page = {};
        page.dwSize = sizeof(page);
        page.hInstance = pPage->m_hInstance;
        page.pszTemplate = MAKEINTRESOURCEA(pPage->m_nResId);
        // Pages still on the default dialog procedure get the page procedure instead; lParam hands
        // the page's cDlg to its procedure.
        page.pfnDlgProc = pPage->m_pfnDlgProc == &cDlg::DialogProc ? &cDlg::PageProc : pPage->m_pfnDlgProc;
        page.lParam = reinterpret_cast<LPARAM>(pPage);
        m_PageHandles.push_back(CreatePropertySheetPageA(&page));
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    header.hwndParent = m_hParent;
    header.hInstance = m_Pages.empty() ? GetModuleHandleA(nullptr) : m_Pages.front()->m_hInstance;
    header.nPages = static_cast<UINT>(m_PageHandles.size());
    header.phpage = m_PageHandles.data();
    header.pfnCallback = &cPropSheet::SheetCallback;
    // PropertySheetA returns the sheet's window handle when PSH_MODELESS is set.
    m_hSheet = reinterpret_cast<HWND>(PropertySheetA(&header));
    if (!m_hSheet) {
        ErrorMsgf("ウインドウの生成に失敗！");
        if (m_hParent) PostMessageA(m_hParent, WM_CLOSE, 0, 0);
        return 0;
    }
    for (cDlg* pPage : m_Pages) pPage->m_hSheet = m_hSheet;
    return 1;
}

void cPropSheet::Destroy()
{
    // Only a sheet made by Create is destroyed, and a repeat call does nothing because the handle
    // is cleared.
    if (m_nMode != 1 || !m_hSheet) return;
    DestroyWindow(m_hSheet);
    m_hSheet = nullptr;
}

void cPropSheet::SetCurPage(int n)
{
    SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(n), -1);
    // The dialog manager's key handling looks for the focused control among the shown ones:
    // a focus on a hidden control would never be found.
    HWND hFocus = GetFocus();
    // Nothing needs moving when no window has focus, when the focus is outside the sheet, or when
    // the focused control is still visible.
    if (!hFocus || !IsChild(m_hSheet, hFocus) || IsWindowVisible(hFocus)) return;
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    HWND hFirst = hPage ? GetNextDlgTabItem(hPage, nullptr, FALSE) : nullptr;
    // Falls back to the sheet's tab control when the page has no tab stop.
    SetFocus(hFirst ? hFirst : reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0)));
}

int cPropSheet::GetCurPage() const
{
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
    return static_cast<int>(SendMessageA(hTab, TCM_GETCURSEL, 0, 0));
}

void cPropSheet::RedrawCurPage()
{
    m_Pages.At(GetCurPage())->Draw();
}

void cPropSheet::AddStyle(DWORD dw)
{
    SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) | static_cast<LONG>(dw));
}

void cPropSheet::RemoveStyle(DWORD dw)
{
    SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) & ~static_cast<LONG>(dw));
}

int CALLBACK cPropSheet::SheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam)
{
    if (uMsg != PSCB_INITIALIZED) return 0;
    // Removes the help button from the sheet's title bar once the sheet is initialized.
    SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) & ~static_cast<LONG>(WS_EX_CONTEXTHELP));
    // The system puts the sheet over its parent, which may stand at the screen's edge: the
    // sheet is kept inside the work area, as every placed dialog is.
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    MoveWindowInsideWorkArea(hWnd, rc.left, rc.top);
    return 0;
}
