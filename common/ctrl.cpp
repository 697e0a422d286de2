/*
 * Binds a control object to one dialog item and wraps that item's window: its position in screen
 * and dialog-client coordinates, its style bits, its visibility and its text. Attach must come
 * first. It records the owner dialog and looks up the item window, and every later call works on
 * that handle. UpdatePos refreshes both cached positions, which Resize and MoveTo rely on. Two
 * free functions read and write item text by dialog and id, without a control object.
 */
#include "ctrl.h"

#include <vector>

#include "dlg.h"

// The cached positions, the dialog window handle and the saved window procedure keep their current
// values.
cCtrl& cCtrl::operator=(const cCtrl& other)
{
    m_hWnd = other.m_hWnd;
    m_nId = other.m_nId;
    m_strTip = other.m_strTip;
    return *this;
}

void cCtrl::Attach(cDlg* pDlg, int nId)
{
    m_pDlg = pDlg;
    m_hDlg = pDlg->GetHwnd();
    // The id is kept as a WORD because command dispatch compares it with the LOWORD of a command's
    // wParam.
    m_nId = static_cast<WORD>(nId);
    m_strTip.Set("");
    m_hWnd = GetDlgItem(m_hDlg, m_nId);
    UpdatePos();
}

void cCtrl::UpdatePos()
{
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    m_ptScreen = POINT{rc.left, rc.top};
    // Without a dialog window, only the screen position is refreshed and the client position keeps
    // its old value.
    if (!m_hDlg) return;
    // The item's top-left in the dialog's client coordinates.
    POINT pt = m_ptScreen;
    ScreenToClient(m_hDlg, &pt);
    m_ptClient = pt;
}

void cCtrl::Resize(int cx, int cy)
{
    if (!m_hWnd) return;
    // The client position is refreshed first so that the item is resized at its current top-left
    // corner.
    UpdatePos();
    SetWindowPos(m_hWnd, nullptr, m_ptClient.x, m_ptClient.y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cCtrl::MoveTo(int x, int y)
{
    if (!m_hWnd) return;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    UpdatePos();
}

int cCtrl::HitTest(const POINT* pt) const
{
    RECT rc = {};
    if (!GetWindowRect(m_hWnd, &rc)) return 0;
    // pt is in screen coordinates, like the window rectangle. All four edges count, so a point on
    // the right or bottom edge is a hit.
    return pt->x >= rc.left && pt->x <= rc.right && pt->y >= rc.top && pt->y <= rc.bottom ? 1 : 0;
}

void cCtrl::Show(BOOL bShow)
{
    ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cCtrl::RemoveStyle(DWORD dw)
{
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(dw));
}

int cCtrl::HasStyle(DWORD dw) const
{
    // This is true only when every bit of dw is set, so a mask of several styles needs all of
    // them.
    return (static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) & dw) == dw ? 1 : 0;
}

int cCtrl::IsEnabled() const
{
    return HasStyle(WS_DISABLED) ? 0 : 1;
}

void cCtrl::SetText(const char* psz)
{
    SetWindowTextA(m_hWnd, psz);
}

void cCtrl::SetTextStr(const cString& s)
{
    SetWindowTextA(m_hWnd, s.GetStr());
}

void cCtrl::SetTextf(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    SetWindowTextA(m_hWnd, text.c_str());
}

void cCtrl::GetText(cString* pOut) const
{
    char szText[1024] = {};
    GetWindowTextA(m_hWnd, szText, sizeof(szText));
    pOut->Set(szText);
}

void GetDlgItemString(HWND hDlg, int nId, cString* pOut, int nMax)
{
    // A limit below 1 leaves no room even for the terminator, so the result is empty and the item
    // is not read.
    if (nMax < 1) {
        pOut->Set("");
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(nMax), '\0');
    GetDlgItemTextA(hDlg, nId, buffer.data(), nMax);
    // The last byte is always a terminator, so at most nMax − 1 bytes are kept; for example, nMax
    // 4 keeps 3.
    buffer.back() = '\0';
    pOut->Set(buffer.data());
}

void SetDlgItemString(HWND hDlg, int nId, const cString& s)
{
    SetDlgItemTextA(hDlg, nId, s.GetStr());
}
