/*
 * Implements the window base: MsgProc stores the handle, the mouse and the layout on each message,
 * then routes the known messages to virtual handlers, while cFrame adds creation through
 * CreateWindowEx and a static window procedure that finds its object through a window property.
 * Layout numbers come from SetMetrics (the size asked for) or UpdateLayout (the size the window
 * has) and meet in ComputeLayout, which derives the borders, the outer size and the usable drawing
 * area below the toolbar. Mouse coordinates are relative to that area, and the pressed latches are
 * shared by all windows.
 */
#include "wnd.h"

#include <algorithm>

#include "ctrl.h"
#include "report.h"

// Read each time SetMetrics, ComputeLayout or the WM_SIZE handler runs, so a change reaches a
// window at its next layout.
int g_nToolbarRowHeight = 28;
int g_nStatusBarHeight = 20;

namespace {

// One latch per button, shared by every window: one physical press is "pressed" once.
int s_bLeftLatch = 0;
int s_bRightLatch = 0;

bool IsDown(int vk)
{
    // The high bit of GetAsyncKeyState's result is set while the button is down at the moment of
    // the call.
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// Turns a held button into a one-call pressed edge: the first down call sets the latch and reports
// 1, later down calls report 0, and an up call clears both. As the latch is global, a second
// window updating during the same hold sees 0.
void UpdatePressed(bool bDown, int* pLatch, int* pPressed)
{
    if (!bDown) {
        *pLatch = 0;
        *pPressed = 0;
    } else if (*pLatch) {
        *pPressed = 0;
    } else {
        *pLatch = 1;
        *pPressed = 1;
    }
}

void EnsureCommonControls()
{
    // Registers the bar, tab and common control classes once per process, before the first toolbar
    // bitmap is added.
    static bool s_bDone = false;
    if (s_bDone) return;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    s_bDone = true;
}

}  // namespace

void MOUSESTATE::Update(int nUpdateFlags, int nKeyState)
{
    // Release edges compare with bLeft as updated below, so kMouseReleased without kMouseButtons
    // never yields an edge.
    const int bPrevLeft = bLeft;
    const int bPrevRight = bRight;
    // Any negative nKeyState, not only -1, reads the live buttons.
    const bool bLeftDown = nKeyState < 0 ? IsDown(VK_LBUTTON) : (nKeyState & MK_LBUTTON) != 0;
    const bool bRightDown = nKeyState < 0 ? IsDown(VK_RBUTTON) : (nKeyState & MK_RBUTTON) != 0;
    if (nUpdateFlags & kMouseButtons) {
        bLeft = bLeftDown;
        bRight = bRightDown;
    }
    if (nUpdateFlags & kMousePressed) {
        UpdatePressed(bLeftDown, &s_bLeftLatch, &bLeftPressed);
        UpdatePressed(bRightDown, &s_bRightLatch, &bRightPressed);
    }
    if (nUpdateFlags & kMouseReleased) {
        bLeftReleased = bPrevLeft && !bLeft;
        bRightReleased = bPrevRight && !bRight;
    }
}

cWnd::cWnd() = default;

cWnd::cWnd(cWnd* pOwner, BOOL bCentre) : m_pOwnerWnd(pOwner), m_bCentre(bCentre) {}

cWnd::cWnd(cCtrl* pOwner, BOOL bCentre) : m_pOwnerCtrl(pOwner), m_bCentre(bCentre) {}

void cWnd::Init(UINT nId, HWND hParent, cModelessList* pList)
{
    // Only the low 16 bits of nId are kept.
    m_nResId = static_cast<WORD>(nId);
    m_hParent = hParent;
    m_pModelessList = pList;
    // The instance is taken from the main window once it exists, otherwise from the executable's
    // module.
    m_hInstance = g_hMainWnd ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(g_hMainWnd, GWLP_HINSTANCE))
                             : GetModuleHandleA(nullptr);
}

void cWnd::SetTrace(const char* pszName, BOOL bOn)
{
    m_strTraceName.Set(pszName);
    m_bTrace = bOn;
}

LRESULT cWnd::MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Stored on every message, because FrameProc dispatches from WM_NCCREATE on, before
    // CreateWindowEx has returned a handle.
    m_hWnd = hWnd;
    if (uMsg == WM_COMMAND) {
        if (m_bInCommand) return 0;  // a command sent from inside a command handler is dropped
        m_bInCommand = 1;
    }
    if (m_bTrace && uMsg != WM_GETTEXT) {
        // wParam is logged whole and as high and low words, lParam whole and as signed 16-bit
        // halves, which fits the packed coordinates of mouse messages.
        WriteDebugLogf("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strTraceName.GetStr(), GetMessageName(uMsg),
                       static_cast<unsigned>(wParam), HIWORD(wParam), LOWORD(wParam), static_cast<int>(lParam),
                       static_cast<short>(HIWORD(lParam)), static_cast<short>(LOWORD(lParam)));
    }
    // The position follows every message; the buttons and their edges follow the mouse
    // messages only, so that a message sent before WM_RBUTTONUP (a hit test, a cursor
    // request) cannot take the release edge that the button message is to report.
    // A mouse message carries the buttons as they were when it was sent; asking for their
    // state now could miss a short click entirely.
    const bool bMouseMessage = uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST;
    // LOWORD(wParam) of a mouse message holds its MK_ flags; other messages pass flags 0, so only
    // the position changes, and only when the cursor is inside the usable area.
    UpdateMouse(FALSE, bMouseMessage ? kMouseAll : 0, bMouseMessage ? LOWORD(wParam) : -1);
    switch (uMsg) {
    case WM_DESTROY:
        // Clearing the handle lets UpdateLayout and GetClientSize see that the window is going.
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc;
        // WM_MOVE's lParam holds the client origin, so the outer rectangle is read to store the
        // window's top-left corner.
        GetWindowRect(hWnd, &rc);
        m_nWindowX = rc.left;
        m_nWindowY = rc.top;
        return 1;
    }
    case WM_SIZE:
        // Layout first, so the status bar is placed at the new client bottom across the usable
        // width, which leaves out a vertical scroll bar.
        UpdateLayout();
        if (m_hToolbar) SendMessageA(m_hToolbar, WM_SIZE, wParam, lParam);
        if (m_hStatusBar) {
            MoveWindow(m_hStatusBar, 0, m_rcClient.bottom - g_nStatusBarHeight, m_nUsableCx, g_nStatusBarHeight, TRUE);
            SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
        }
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Draw runs between BeginPaint and EndPaint, so the update region is validated and
        // WM_PAINT is not sent again for it.
        BeginPaint(hWnd, &ps);
        Draw();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        GetMinMax(reinterpret_cast<MINMAXINFO*>(lParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        // Reopens command handling; commands sent while OnCommand ran were dropped, not queued.
        EndCommand();
        return 1;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    }
    return 0;
}

void cWnd::SetMetrics(int cx, int cy, int nMinCx, int nMinCy, int nMaxCx, int nMaxCy, DWORD dwStyle, BOOL bMenu,
                      int nToolbarRows, int nStatusKind, int nExtra, int nScrollFlags)
{
    const int anMetrics[6] = {cx, cy, nMinCx, nMinCy, nMaxCx, nMaxCy};
    for (int i = 0; i < 6; ++i) m_anMetrics[i] = anMetrics[i];
    m_dwStyle = dwStyle;
    m_bMenu = bMenu;
    m_nToolbarRows = nToolbarRows;
    m_nStatusKind = nStatusKind;
    m_nExtraMetric = nExtra;
    m_nScrollFlags = nScrollFlags;
    // The stored rectangles add the scroll bars, the status bar (kinds 1 and 2) and the toolbar
    // rows to each size passed in, which is thus the drawing area alone. Example: cx 400, cy 300,
    // one toolbar row, status kind 1, no scroll bars give a client of 400 by 348 (300 + 20 + 28).
    const int v = (nScrollFlags & 2) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int h = (nScrollFlags & 1) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int s = (nStatusKind == 1 || nStatusKind == 2) ? g_nStatusBarHeight : 0;
    const int t = nToolbarRows * g_nToolbarRowHeight;
    m_rcMinTrack = RECT{0, 0, nMinCx + v, nMinCy + h + s + t};
    m_rcMaxTrack = RECT{0, 0, nMaxCx + v, nMaxCy + h + s + t};
    m_rcClient = RECT{0, 0, cx + v, cy + h + s + t};
    // Kept apart from m_rcClient, which follows every resize.
    m_rcInitialClient = m_rcClient;
    ComputeLayout();
}

void cWnd::ComputeLayout()
{
    // Borders are rebuilt from zero on each call, so bits removed from the style leave nothing
    // behind; the top border collects caption, frame and menu heights in turn.
    m_nBorderLeft = m_nBorderRight = m_nBorderTop = m_nBorderBottom = 0;
    if (m_dwStyle & WS_CAPTION) m_nBorderTop += GetSystemMetrics(SM_CYCAPTION);
    // A thick frame wins over a dialog frame when both bits are set.
    if (m_dwStyle & WS_THICKFRAME) {
        m_nBorderLeft = m_nBorderRight = GetSystemMetrics(SM_CXFRAME);
        m_nBorderTop += GetSystemMetrics(SM_CYFRAME);
        m_nBorderBottom = GetSystemMetrics(SM_CYFRAME);
    } else if (m_dwStyle & WS_DLGFRAME) {
        m_nBorderLeft = m_nBorderRight = GetSystemMetrics(SM_CXDLGFRAME);
        m_nBorderTop += GetSystemMetrics(SM_CYDLGFRAME);
        m_nBorderBottom = GetSystemMetrics(SM_CYDLGFRAME);
    }
    if (m_bMenu) m_nBorderTop += GetSystemMetrics(SM_CYMENU);
    // MoveTo, CreateWnd and CenterOnDesktop use this rectangle's right and bottom as the outer
    // width and height.
    m_rcWindow = RECT{0, 0, m_rcClient.right - m_rcClient.left + m_nBorderLeft + m_nBorderRight,
                      m_rcClient.bottom - m_rcClient.top + m_nBorderTop + m_nBorderBottom};
    const int t = m_nToolbarRows * g_nToolbarRowHeight;
    m_nClientOriginX = 0;
    m_nClientOriginY = t;
    m_nUsableCx = m_rcClient.right - m_rcClient.left;
    // Continuing SetMetrics's example: 348 - 28, then minus the status bar below, gives back the
    // usable height 300.
    m_nUsableCy = m_rcClient.bottom - m_rcClient.top - t;
    if (m_nScrollFlags & 1) m_nUsableCy -= GetSystemMetrics(SM_CYHSCROLL);
    if (m_nScrollFlags & 2) m_nUsableCx -= GetSystemMetrics(SM_CXVSCROLL);
    // Only kind 1 takes the status bar from the usable height; kind 2 leaves it in the usable
    // area.
    if (m_nStatusKind == 1) m_nUsableCy -= g_nStatusBarHeight;
}

void cWnd::UpdateLayout()
{
    if (!m_hWnd) return;
    // Style and client size are read back from the live window, so a user resize or a style change
    // made elsewhere is reflected.
    m_dwStyle = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    GetClientRect(m_hWnd, &m_rcClient);
    ComputeLayout();
}

void cWnd::SetClientSize(int cx, int cy)
{
    // The borders from the last ComputeLayout turn the client size into the outer size.
    m_rcClient = RECT{0, 0, cx, cy};
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    MoveWindow(m_hWnd, rc.left, rc.top, cx + m_nBorderLeft + m_nBorderRight, cy + m_nBorderTop + m_nBorderBottom, TRUE);
    ComputeLayout();
}

void cWnd::GetMinMax(MINMAXINFO* pInfo) const
{
    const int nBorderX = m_nBorderLeft + m_nBorderRight;
    const int nBorderY = m_nBorderTop + m_nBorderBottom;
    // Each limit is the client-size limit from SetMetrics plus the current borders, so the limits
    // follow style changes.
    pInfo->ptMinTrackSize = POINT{m_rcMinTrack.right + nBorderX, m_rcMinTrack.bottom + nBorderY};
    pInfo->ptMaxTrackSize = POINT{m_rcMaxTrack.right + nBorderX, m_rcMaxTrack.bottom + nBorderY};
}

void cWnd::AddStyle(DWORD dw)
{
    // UpdateLayout reads the style back, so the border sizes match the bits just set.
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | static_cast<LONG>(dw));
    UpdateLayout();
}

void cWnd::RemoveStyle(DWORD dw)
{
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(dw));
    UpdateLayout();
}

void cWnd::Show(BOOL bShow)
{
    ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cWnd::Enable(BOOL bEnable)
{
    // Enabling works through the WS_DISABLED style bit, which also recomputes the layout.
    if (bEnable) RemoveStyle(WS_DISABLED);
    else AddStyle(WS_DISABLED);
}

void cWnd::MoveTo(int x, int y)
{
    // The computed outer size is passed too, so a move also restores that size.
    SetWindowPos(m_hWnd, nullptr, x, y, m_rcWindow.right, m_rcWindow.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    m_nWindowX = x;
    m_nWindowY = y;
    ComputeLayout();
}

void cWnd::GetWindowPos(int* pOut) const
{
    // pOut must hold two ints: left, then top of the outer rectangle in screen coordinates.
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    pOut[0] = rc.left;
    pOut[1] = rc.top;
}

const RECT* cWnd::GetClientSize(RECT* pOut) const
{
    if (!m_hWnd) return nullptr;
    GetClientRect(m_hWnd, pOut);
    return pOut;
}

void cWnd::SetSavedPos(int x, int y)
{
    m_nSavedX = x;
    m_nSavedY = y;
}

void cWnd::PlaceWindow()
{
    RECT rcThis = {};
    GetClientRect(m_hWnd, &rcThis);
    int x = 0, y = 0;
    // An owner window, or an owner control whose window exists, anchors the placement; without one
    // the saved position is used only when both coordinates were stored, otherwise the window
    // stays where it is.
    if (m_pOwnerWnd || (m_pOwnerCtrl && m_pOwnerCtrl->GetHwnd())) {
        HWND hOwner = m_pOwnerWnd ? m_pOwnerWnd->GetHwnd() : m_pOwnerCtrl->GetHwnd();
        RECT rcOwner = {}, rcOwnerClient = {};
        GetWindowRect(hOwner, &rcOwner);
        GetClientRect(hOwner, &rcOwnerClient);
        x = rcOwner.left;
        y = rcOwner.top;
        if (m_bCentre) {
            // Example: an owner at (100, 50) with an 800 by 600 client and a 200 by 100 client
            // here give (100 + 400 - 100, 50 + 300 - 50) = (400, 300).
            x += rcOwnerClient.right / 2 - rcThis.right / 2;
            y += rcOwnerClient.bottom / 2 - rcThis.bottom / 2;
        }
    } else if (m_nSavedX != kNoSavedPos && m_nSavedY != kNoSavedPos) {
        x = m_nSavedX;
        y = m_nSavedY;
    } else {
        return;
    }
    MoveInsideWorkArea(x, y);
    // An unowned window records where it ended up after clamping, so the next PlaceWindow returns
    // it there.
    if (!m_pOwnerWnd && !m_pOwnerCtrl) SetSavedPos(m_nWindowX, m_nWindowY);
}

POINT MoveWindowInsideWorkArea(HWND hWnd, int x, int y)
{
    RECT rcWork = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    RECT rcOuter = {};
    GetWindowRect(hWnd, &rcOuter);
    // A window larger than the work area keeps its top-left corner in it.
    x = std::max(std::min(x, static_cast<int>(rcWork.right - (rcOuter.right - rcOuter.left))), static_cast<int>(rcWork.left));
    y = std::max(std::min(y, static_cast<int>(rcWork.bottom - (rcOuter.bottom - rcOuter.top))), static_cast<int>(rcWork.top));
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    return POINT{x, y};
}

void cWnd::MoveInsideWorkArea(int x, int y)
{
    const POINT pt = MoveWindowInsideWorkArea(m_hWnd, x, y);
    m_nWindowX = pt.x;
    m_nWindowY = pt.y;
}

void cWnd::CenterOnDesktop()
{
    RECT rcDesk = {};
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    // Uses the whole desktop rectangle, not the work area. Example: desktop 1920 by 1080 and outer
    // size 400 by 300 give (760, 390).
    MoveTo((rcDesk.right - m_rcWindow.right) / 2, (rcDesk.bottom - m_rcWindow.bottom) / 2);
}

int cWnd::UpdateMouse(BOOL bAnywhere, int nFlags, int nKeyState)
{
    POINT pt = {};
    // A failed read is only logged; pt stays (0, 0) and is used as it is.
    if (!GetCursorPos(&pt)) WriteDebugLog("GetCursorPos失敗！");
    POINT ptClient = pt;
    ScreenToClient(m_hWnd, &ptClient);
    // Coordinates are relative to the drawing area below the toolbar; outside it nothing is stored
    // and 0 is returned, unless bAnywhere.
    const int x = ptClient.x - m_nClientOriginX;
    const int y = ptClient.y - m_nClientOriginY;
    if (!bAnywhere && (x < 0 || x >= m_nUsableCx || y < 0 || y >= m_nUsableCy)) return 0;
    m_Mouse.x = x;
    m_Mouse.y = y;
    // The popup point keeps screen coordinates, as TrackPopupMenu expects.
    m_ptPopup = pt;
    m_Mouse.Update(nFlags, nKeyState);
    return 1;
}

int cWnd::IsMouseReady()
{
    // Reports 1 once per right-button release, while mouse input is on, the left button is up and
    // this window is the active one.
    if (!m_bMouseInput) return 0;
    // Until the right button has been seen up once, nothing is reported, so a button already held
    // when the window came up cannot open a menu.
    if (!m_bRightArmed) {
        if (!IsDown(VK_RBUTTON)) m_bRightArmed = 1;
        return 0;
    }
    if (m_Mouse.bLeft || !m_Mouse.bRightReleased) return 0;
    // A property page counts as active when the sheet's current page is this window; other kinds
    // compare with the active window.
    const BOOL bActive = m_nKind == kWndPage
                             ? reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd
                             : GetActiveWindow() == m_hWnd;
    if (!bActive) return 0;
    // The release is used up here: the messages that follow (the menu's own command among
    // them) come before the next mouse message and would open the menu again.
    m_Mouse.bRightReleased = 0;
    return 1;
}

void cWnd::PopupMenu(HMENU hMenu)
{
    TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}

int cWnd::AddAccelerator(HWND hTarget, UINT nTableId)
{
    // The result is the entry count after adding.
    m_Accels.push_back(ACCELENTRY{LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(nTableId)), hTarget});
    return m_Accels.GetSize();
}

void cWnd::AddToolButtons(TOOLBUTTON* pButtons, int nCount)
{
    EnsureCommonControls();
    TBADDBITMAP tbab = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    // TB_ADDBITMAP returns the index of the first image added; button image numbers are relative
    // to the standard set and are shifted by it, separators left as they are.
    const int nFirst = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&tbab)));
    for (int i = 0; i < nCount; ++i) {
        if (!(pButtons[i].button.fsStyle & BTNS_SEP)) pButtons[i].button.iBitmap += nFirst;
        // Buttons go in one at a time, so each tooltip can take the rectangle of the button just
        // added.
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&pButtons[i].button));
        AddTooltip(&pButtons[i], -1);
    }
}

void cWnd::AddToolButtonsFromFile(TOOLBUTTON* pButtons, int nCount, const char* pszBmp)
{
    EnsureCommonControls();
    // The file is scaled to nCount images of 16 by 15 pixels side by side; a missing file adds no
    // buttons.
    HBITMAP hBmp = static_cast<HBITMAP>(LoadImageA(nullptr, pszBmp, IMAGE_BITMAP, nCount * 16, 15, LR_LOADFROMFILE));
    if (!hBmp) return;
    TBADDBITMAP tbab = {nullptr, reinterpret_cast<UINT_PTR>(hBmp)};
    const int nFirst = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, nCount, reinterpret_cast<LPARAM>(&tbab)));
    for (int i = 0; i < nCount; ++i) {
        // Unlike AddToolButtons, every entry is shifted, separators included.
        pButtons[i].button.iBitmap += nFirst;
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&pButtons[i].button));
        AddTooltip(&pButtons[i], -1);
    }
}

void cWnd::AddTooltip(TOOLBUTTON* pButton, int nIndex)
{
    // A new tooltip window is made for each button, owned by this window.
    HWND hTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    // -1 means the last button, the one the callers above have just added.
    if (nIndex == -1) nIndex = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
    TOOLINFOA ti = {};
    ti.cbSize = sizeof(ti);
    // TTF_SUBCLASS lets the tooltip watch the toolbar's mouse messages itself; the tool is the
    // button's rectangle within the toolbar.
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolbar;
    ti.hinst = m_hInstance;
    // A null tip gives an empty text.
    ti.lpszText = const_cast<char*>(pButton->pszTip ? pButton->pszTip : "");
    SendMessageA(m_hToolbar, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ti.rect));
    SendMessageA(hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

LRESULT cFrame::MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base dispatcher runs first, so m_hWnd is set before OnCreate; the base result is
    // returned.
    const LRESULT result = cWnd::MsgProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CREATE) OnCreate(wParam, lParam);
    return result;
}

LRESULT cFrame::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    MsgProc(hWnd, uMsg, wParam, lParam);
    // The dispatcher's result is dropped; every message also goes to DefWindowProc.
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

HWND cFrame::CreateWnd(DWORD dwExStyle, const char* pszClass, const char* pszTitle, int x, int y)
{
    // this travels as the creation parameter that FrameProc attaches at WM_NCCREATE.
    return CreateWindowExA(dwExStyle, pszClass, pszTitle, m_dwStyle, x, y, m_rcWindow.right, m_rcWindow.bottom,
                           m_hParent, nullptr, m_hInstance, this);
}

LRESULT CALLBACK cFrame::FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    static const char kProp[] = "cFrame";
    // WM_NCCREATE carries lpCreateParams, so the object is attached there; messages that come
    // earlier find no property and go straight to DefWindowProc.
    if (uMsg == WM_NCCREATE)
        SetPropA(hWnd, kProp, reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    cFrame* pFrame = static_cast<cFrame*>(GetPropA(hWnd, kProp));
    if (uMsg == WM_NCDESTROY) {  // after WM_DESTROY the object has let go of the window
        RemovePropA(hWnd, kProp);
        pFrame = nullptr;
    }
    if (!pFrame) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    return pFrame->WndProc(hWnd, uMsg, wParam, lParam);
}

TOOLBUTTON MakeToolButton(int nImage, UINT nId, BYTE nStyle, const char* pszTip)
{
    TOOLBUTTON b = {};
    b.button.iBitmap = nImage;
    b.button.idCommand = static_cast<int>(nId);
    b.button.fsState = TBSTATE_ENABLED;
    b.button.fsStyle = nStyle;
    b.pszTip = pszTip;
    return b;
}

TOOLBUTTON MakeToolSeparator()
{
    return MakeToolButton(0, 0, BTNS_SEP, nullptr);
}
