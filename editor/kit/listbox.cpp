#include "listbox.h"

int cListBoxWnd::Send(UINT uMsg, WPARAM wParam, LPARAM lParam) const
{
    return static_cast<int>(SendMessageA(m_hWnd, uMsg, wParam, lParam));
}

void cListBoxWnd::AddString(const char* psz)
{
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz));
}

// The row is asked of the list box itself, so that it matches the rows as the dialog's font
// draws them whatever their height.
int cListBoxWnd::RowAtScreenPoint(POINT pt) const
{
    RECT rc;
    if (!GetWindowRect(m_hWnd, &rc)) return -1;
    if (pt.x < rc.left || pt.x > rc.right || pt.y < rc.top || pt.y > rc.bottom) return -1;
    POINT client = pt;
    ScreenToClient(m_hWnd, &client);
    RECT rcClient;
    GetClientRect(m_hWnd, &rcClient);
    // The border and the scroll bar count as the nearest client point.
    if (client.y < 0) client.y = 0;
    if (client.y >= rcClient.bottom) return -1;
    client.x = client.x < 0 ? 0 : client.x >= rcClient.right ? rcClient.right - 1 : client.x;
    const DWORD dwHit = static_cast<DWORD>(SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y)));
    if (HIWORD(dwHit)) return -1;  // below the last row
    return LOWORD(dwHit);
}
