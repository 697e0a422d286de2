/*
 * Runs a resource dialog as a modal dialog, a modeless dialog or a property page. Each window is
 * bound to its object through a window property so that one static procedure can route every
 * message. DialogProc and PageProc find the object and hand the message to its WndProc. DlgProc
 * dispatches to the controls, held in attach order: commands go by id and kind, notifications and
 * scroll messages go to the first control that claims them, and keys go to every control of a
 * modal dialog. OnInitDialog rebuilds the control list, sizes the window, attaches the optional
 * scroll bars and installs the keyboard hook. End empties the list and closes the window.
 */
#include "dlg.h"

#include <vector>

#include "msgbox.h"
#include "propsheet.h"

namespace {

// This is the property name under which each dialog window stores its object pointer.
const char kDlgProp[] = "DLG_CLASS";
// These item ids, set through SetScrollBarIds, are used for the own scroll bars of every dialog.
int s_nHScrollId = 0;
int s_nVScrollId = 0;
// These counters are shared by all dialogs and pace AutoScroll separately for each direction.
int s_anAutoScrollCount[4] = {};  // left, right, up, down

// The object bound to a dialog window, binding it on WM_INITDIALOG.
cDlg* BoundDialog(HWND hWnd, UINT uMsg, cDlg* pFromInit)
{
    cDlg* pDlg = static_cast<cDlg*>(GetPropA(hWnd, kDlgProp));
    // Only WM_INITDIALOG carries the object, so messages that arrive before it find no binding.
    if (!pDlg && uMsg == WM_INITDIALOG && pFromInit) {
        pDlg = pFromInit;
        SetPropA(hWnd, kDlgProp, pDlg);
    }
    return pDlg;
}

// A copy of a dialog template whose child style (a property page's) is made a pop-up with
// a caption and close box, so a page's template also runs as a modal dialog; empty when the
// template is no child template.
std::vector<BYTE> PopupTemplateOf(HINSTANCE hInstance, UINT nResId)
{
    HRSRC hRes = FindResourceA(hInstance, MAKEINTRESOURCEA(nResId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : nullptr;
    const BYTE* pData = hData ? static_cast<const BYTE*>(LockResource(hData)) : nullptr;
    const DWORD dwSize = hRes ? SizeofResource(hInstance, hRes) : 0;
    // A template of fewer than 16 bytes cannot hold the extended header up to its style, so it is
    // used unchanged.
    if (!pData || dwSize < 16) return {};
    std::vector<BYTE> copy(pData, pData + dwSize);
    // DLGTEMPLATEEX starts with version 1 and signature 0xFFFF, its style at byte 12;
    // DLGTEMPLATE starts with its style.
    const bool bEx = copy[0] == 1 && copy[1] == 0 && copy[2] == 0xFF && copy[3] == 0xFF;
    DWORD* pStyle = reinterpret_cast<DWORD*>(copy.data() + (bEx ? 12 : 0));
    // A template without WS_CHILD is used as it stands; the empty result tells DoModal to load it
    // by id.
    if (!(*pStyle & WS_CHILD)) return {};
    *pStyle = (*pStyle & ~WS_CHILD) | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return copy;
}

}  // namespace

void SetScrollBarIds(int nHorzId, int nVertId)
{
    s_nHScrollId = nHorzId;
    s_nVScrollId = nVertId;
}

cDlg::cDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
{
    Init(nTemplateId, pParent, nKind, pList);
}

cDlg::cDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner, BOOL bCentre)
    : cWnd(pOwner, bCentre)
{
    Init(nTemplateId, pParent, nKind, pList);
}

cDlg::~cDlg()
{
    if (m_hWnd) {
        if (m_nKind == kWndPage) {
            // The sheet destroys its pages' windows; this page only stops taking messages.
            RemovePropA(m_hWnd, kDlgProp);
            m_hWnd = nullptr;
        } else {
            End(0);
        }
    }
    // Every entry of this object is removed from the modeless list, in case it was added more than
    // once.
    if (m_pModelessList)
        while (m_pModelessList->Remove(this)) {
        }
}

void cDlg::Init(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
{
    m_nKind = nKind;
    m_bMouseInput = 0;
    m_bModeless = 0;
    m_nRunFlags = 0;
    m_pfnDlgProc = &cDlg::DialogProc;
    m_pParentDlg = pParent;
    cWnd::Init(nTemplateId, pParent ? pParent->GetHwnd() : nullptr, pList);
}

void cDlg::HideOthers(int nFlags)
{
    if (!m_pModelessList) return;
    if (nFlags & kRunHideOthers) m_pModelessList->ShowAll(FALSE);
    if (nFlags & kRunDisableOthers) m_pModelessList->EnableAll(FALSE);
}

void cDlg::RestoreOthers()
{
    if (!m_pModelessList) return;
    if (m_nRunFlags & kRunHideOthers) m_pModelessList->ShowAll(TRUE);
    if (m_nRunFlags & kRunDisableOthers) m_pModelessList->EnableAll(TRUE);
}

int cDlg::DoModal(int nFlags)
{
    // A dialog that already has a window is not run again, and 0 is returned at once.
    if (m_hWnd) return 0;
    // This empties any control list left from an earlier run.
    End(0);
    m_bModeless = 0;
    m_nRunFlags = nFlags;
    HideOthers(nFlags);
    const std::vector<BYTE> popup = PopupTemplateOf(m_hInstance, m_nResId);
    const INT_PTR nResult =
        popup.empty() ? DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_nResId), m_hParent, m_pfnDlgProc,
                                        reinterpret_cast<LPARAM>(this))
                      : DialogBoxIndirectParamA(m_hInstance, reinterpret_cast<LPCDLGTEMPLATEA>(popup.data()),
                                                m_hParent, m_pfnDlgProc, reinterpret_cast<LPARAM>(this));
    // DialogBox returns only after the dialog window is gone, so the handle is cleared here.
    m_hWnd = nullptr;
    // Modeless windows hidden or disabled for this run are shown or enabled again.
    RestoreOthers();
    return static_cast<int>(nResult);
}

void cDlg::Create(int nFlags, BOOL bShow)
{
    End(0);
    if (m_hWnd) return;
    m_bModeless = 1;
    m_nRunFlags = nFlags;
    HideOthers(nFlags);
    if (!CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_nResId), m_hParent, m_pfnDlgProc,
                            reinterpret_cast<LPARAM>(this))) {
        // A failed creation re-enables the other modeless windows before reporting the failure.
        if (m_pModelessList) m_pModelessList->EnableAll(TRUE);
        OutOfResources();
        return;
    }
    Show(bShow);
}

void cDlg::End(int nResult)
{
    m_nEndResult = nResult;
    // The list is emptied before the window closes, so messages sent while closing reach no
    // control.
    m_Ctrls.clear();
    if (!m_hWnd) return;
    // Modeless windows are destroyed. A modal one leaves its message loop with nResult as the
    // return value of DoModal.
    if (m_bModeless) DestroyWindow(m_hWnd);
    else EndDialog(m_hWnd, nResult);
}

void cDlg::Destroy()
{
    if (!m_bModeless || !m_hWnd) return;
    End(0);
    // An error is reported when the dialog was not found in its modeless list.
    if (!m_pModelessList || !m_pModelessList->Remove(this)) ErrorMsgf("ウインドウの破棄に失敗！");
}

void cDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The list starts empty for each new window; the own scroll bars are the first entries added
    // here.
    m_Ctrls.clear();
    if (m_bModeless && m_pModelessList) {
        m_pModelessKey = this;
        m_pModelessList->Add(this);
    }
    UpdateLayout();
    // A nonzero saved client width restores the saved client size.
    if (m_rcInitialClient.right - m_rcInitialClient.left != 0)
        SetClientSize(m_rcInitialClient.right - m_rcInitialClient.left, m_rcInitialClient.bottom - m_rcInitialClient.top);
    const struct {
        int nFlag;
        cCtrlScroll* pBar;
        int nId;
        int nBar;
    } kBars[] = {{1, &m_HScroll, s_nHScrollId, SB_HORZ}, {2, &m_VScroll, s_nVScrollId, SB_VERT}};
    for (const auto& bar : kBars) {
        // Flag value 1 asks for the horizontal bar and 2 for the vertical bar.
        if (!(m_nScrollFlags & bar.nFlag)) continue;
        // Without phOuter, each bar is its own dialog item, found by the id set through
        // SetScrollBarIds.
        SCROLL_PARAM param;
        param.nId = static_cast<WORD>(bar.nId);
        param.nBar = bar.nBar;
        bar.pBar->Attach(this, param);
        AddCtrl(bar.pBar);
    }
    PlaceScrollBars();
    if (m_nScrollFlags & 1) m_HScroll.SetPos(0);
    if (m_nScrollFlags & 2) m_VScroll.SetPos(0);
    PlaceWindow();
    if (!m_Hook.KeyboardHook(m_hWnd, m_bModeless)) ErrorMsgf("KeyboardHookに失敗!");
    UpdateMouse(FALSE, kMouseAll);
    m_PrevMouse = m_Mouse;
    // The right button is armed only if it is up when the dialog opens; a press held from before
    // leaves it unarmed.
    m_bRightArmed = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 0 : 1;
}

// Lays the own scroll bars along the bottom and right edges of the usable client area.
void cDlg::PlaceScrollBars()
{
    // With origin (0,0) and a usable area of 320 by 240, the horizontal bar sits at y 240 and is
    // 320 wide, and the vertical bar sits at x 320 and is 240 high.
    const int t = m_nClientOriginY;
    if (m_HScroll.GetHwnd() && (m_nScrollFlags & 1))
        SetWindowPos(m_HScroll.GetHwnd(), nullptr, m_nClientOriginX, t + m_nUsableCy, m_nUsableCx,
                     GetSystemMetrics(SM_CYHSCROLL), SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_VScroll.GetHwnd() && (m_nScrollFlags & 2))
        SetWindowPos(m_VScroll.GetHwnd(), nullptr, m_nClientOriginX + m_nUsableCx, t, GetSystemMetrics(SM_CXVSCROLL),
                     m_nUsableCy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moves one of the dialog's own bars as the scroll request says; 1 when it moved.
int cDlg::ScrollOwnBar(cCtrlScroll& bar, WPARAM wParam)
{
    SCROLLINFO si;
    bar.GetInfo(&si);
    int nPos = si.nPos;
    // Codes not listed, such as SB_ENDSCROLL, leave the target position unchanged.
    switch (LOWORD(wParam)) {
    case SB_LINEUP: nPos -= 1; break;
    case SB_LINEDOWN: nPos += 1; break;
    case SB_PAGEUP: nPos -= static_cast<int>(si.nPage); break;
    case SB_PAGEDOWN: nPos += static_cast<int>(si.nPage); break;
    case SB_THUMBTRACK: nPos = si.nTrackPos; break;
    case SB_TOP: nPos = si.nMin; break;
    case SB_BOTTOM: nPos = si.nMax; break;
    }
    bar.SetPos(nPos);
    // The system clamps the position, so an unchanged position means nothing moved; for example,
    // SB_LINEUP at the minimum draws nothing and returns 0.
    if (bar.GetPos() == si.nPos) return 0;
    Draw();
    return 1;
}

INT_PTR cDlg::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // MsgProc sees the message first, and its result is returned whatever the switch below does.
    const LRESULT result = MsgProc(hWnd, uMsg, wParam, lParam);
    // With mouse input on, focus is moved off the own bars onto the canvas after every message.
    if (m_bMouseInput && m_Canvas.GetHwnd()) {
        HWND hFocus = GetFocus();
        if (hFocus && (hFocus == m_VScroll.GetHwnd() || hFocus == m_HScroll.GetHwnd())) SetFocus(m_Canvas.GetHwnd());
    }
    switch (uMsg) {
    case WM_DESTROY:
        RestoreOthers();
        break;
    case WM_SIZE:
        PlaceScrollBars();
        break;
    case WM_NOTIFY:
        // The first control that returns nonzero ends the walk.
        for (int i = 0; i < m_Ctrls.GetSize(); ++i)
            if (m_Ctrls.At(i)->OnNotify(wParam, lParam)) break;
        break;
    case WM_KEYDOWN: {
        static const struct {
            UINT vk;
            UINT uMsg;
            WORD nCode;
        } kScrollKeys[] = {
            {VK_PRIOR, WM_VSCROLL, SB_PAGEUP}, {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN}, {VK_HOME, WM_HSCROLL, SB_PAGEUP},
            {VK_END, WM_HSCROLL, SB_PAGEDOWN}, {VK_LEFT, WM_HSCROLL, SB_LINEUP},  {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN},
            {VK_UP, WM_VSCROLL, SB_LINEUP},    {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
        };
        // Page and arrow keys become scroll messages posted to the dialog; Home and End page
        // horizontally. Without a bar the handle is null, so ScrollOwnBar is skipped.
        for (const auto& key : kScrollKeys) {
            if (key.vk != wParam) continue;
            HWND hBar = key.uMsg == WM_VSCROLL ? m_VScroll.GetHwnd() : m_HScroll.GetHwnd();
            PostMessageA(hWnd, key.uMsg, key.nCode, reinterpret_cast<LPARAM>(hBar));
        }
        // Only modal dialogs pass keys to their controls.
        if (!m_bModeless) {
            // The handler may end the dialog, which empties the list: walk a copy.
            const cVector<cCtrl*> ctrls = m_Ctrls;
            for (cCtrl* pCtrl : ctrls) pCtrl->OnKey(static_cast<UINT>(wParam), lParam, cHook::IsCtrlHeld());
        }
        break;
    }
    case WM_INITDIALOG:
        OnInitDialog(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        cCtrlScroll& bar = uMsg == WM_HSCROLL ? m_HScroll : m_VScroll;
        // Only a message from the own bar moves it, and every control still sees the message until
        // one claims it.
        if (lParam && reinterpret_cast<HWND>(lParam) == bar.GetHwnd()) ScrollOwnBar(bar, wParam);
        for (int i = 0; i < m_Ctrls.GetSize(); ++i)
            if (m_Ctrls.At(i)->OnScroll(wParam, lParam)) break;
        break;
    }
    case kMsgHookKey:
        // Keys caught by the hook come back as a WM_KEYDOWN sent to the dialog itself, so they go
        // through the same key handling.
        SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    }
    return result;
}

void cDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    // Only the first control with a matching id and a matching code gets a handler; a control
    // whose code does not match lets the walk continue to later controls with the same id.
    for (int i = 0; i < m_Ctrls.GetSize(); ++i) {
        cCtrl* pCtrl = m_Ctrls.At(i);
        if (pCtrl->GetId() != nId) continue;
        const int nKind = pCtrl->GetKind();
        const bool bEdit = nKind == kCtrlEditVal || nKind == kCtrlEditStr;
        if ((bEdit && nCode == EN_UPDATE) || (nKind == kCtrlCombo && nCode == CBN_SELCHANGE) ||
            (nKind == kCtrlList && nCode == LBN_SELCHANGE)) {
            pCtrl->OnChange();
            break;
        }
        if ((bEdit && nCode == EN_KILLFOCUS) || (nKind == kCtrlList && nCode == LBN_KILLFOCUS)) {
            pCtrl->OnKillFocus();
            break;
        }
    }
    // Every command, whether handled or not, ends with redraw turned off for all list controls.
    BeginListRedraw();
}

void cDlg::BeginListRedraw()
{
    for (int i = 0; i < m_Ctrls.GetSize(); ++i) {
        cCtrl* pCtrl = m_Ctrls.At(i);
        if (pCtrl->GetKind() != kCtrlList) continue;
        SendMessageA(pCtrl->GetHwnd(), WM_SETREDRAW, FALSE, 0);
        pCtrl->BeginRedraw();
    }
}

void cDlg::RedrawList()
{
    for (int i = 0; i < m_Ctrls.GetSize(); ++i)
        if (m_Ctrls.At(i)->GetKind() == kCtrlList) m_Ctrls.At(i)->EndRedraw();
}

WORD cDlg::GetChangedCtrlId(WPARAM wParam) const
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    // Check boxes count as changed for any notification code, and buttons only on BN_CLICKED. The
    // first matching control's id is returned, or 0 when none matches.
    for (const cCtrl* pCtrl : m_Ctrls) {
        if (pCtrl->GetId() != nId) continue;
        switch (pCtrl->GetKind()) {
        case kCtrlButton: if (nCode == BN_CLICKED) return nId; break;
        case kCtrlEditVal:
        case kCtrlEditStr: if (nCode == EN_UPDATE) return nId; break;
        case kCtrlCheck: return nId;
        case kCtrlCombo: if (nCode == CBN_SELCHANGE) return nId; break;
        }
    }
    return 0;
}

void cDlg::DataToCtrls()
{
    for (int i = 0; i < m_Ctrls.GetSize(); ++i) m_Ctrls.At(i)->DataToCtrl();
}

void cDlg::RefreshCtrls(int nUnused)
{
    DataToCtrls();
}

// Every control that shares pFrom's id is skipped, not only pFrom itself.
void cDlg::RefreshOtherCtrls(int nUnused, const cCtrl* pFrom)
{
    for (int i = 0; i < m_Ctrls.GetSize(); ++i)
        if (m_Ctrls.At(i)->GetId() != pFrom->GetId()) m_Ctrls.At(i)->DataToCtrl();
}

void cDlg::CtrlsToData()
{
    for (int i = 0; i < m_Ctrls.GetSize(); ++i) m_Ctrls.At(i)->CtrlToData();
}

void cDlg::AutoScroll(int* pnHPos, int* pnVPos)
{
    const int x = m_Mouse.x, y = m_Mouse.y;
    const struct {
        bool bBeyond;
        int d;
        cCtrlScroll* pBar;
        int nStep;
        int* pnOut;
    } kDirections[4] = {
        {x < 0, -x, &m_HScroll, -1, pnHPos},
        {x >= m_nUsableCx, x - m_nUsableCx + 1, &m_HScroll, 1, pnHPos},
        {y < 0, -y, &m_VScroll, -1, pnVPos},
        {y >= m_nUsableCy, y - m_nUsableCy + 1, &m_VScroll, 1, pnVPos},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& dir = kDirections[i];
        if (!dir.bBeyond) continue;
        int& nCount = s_anAutoScrollCount[i];
        ++nCount;
        // The bar steps by one every 8 calls, or on every call when the mouse is more than 32
        // pixels out. For example, at x −40 the horizontal bar moves left on each call, and at x
        // −5 on every eighth call.
        if (nCount < (dir.d > 32 ? 1 : 8)) continue;
        nCount = 0;
        // The out position for a direction is written only when that bar has stepped.
        dir.pBar->SetPos(dir.pBar->GetPos() + dir.nStep);
        *dir.pnOut = dir.pBar->GetPos();
    }
}

INT_PTR cDlg::Dispatch(cDlg* pDlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before the window is bound get FALSE, which means default handling.
    if (!pDlg) return FALSE;
    if (uMsg == WM_NCDESTROY) {  // after WM_DESTROY the object has let go of the window
        RemovePropA(hWnd, kDlgProp);
        return FALSE;
    }
    return pDlg->WndProc(hWnd, uMsg, wParam, lParam);
}

INT_PTR CALLBACK cDlg::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // For a dialog, the lParam of WM_INITDIALOG is the object passed to DialogBoxParam or
    // CreateDialogParam.
    return Dispatch(BoundDialog(hWnd, uMsg, reinterpret_cast<cDlg*>(lParam)), hWnd, uMsg, wParam, lParam);
}

INT_PTR CALLBACK cDlg::PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // For a page, the lParam of WM_INITDIALOG points to the PROPSHEETPAGE, and that record's own
    // lParam holds the object.
    cDlg* pFromInit = uMsg == WM_INITDIALOG && lParam
                          ? reinterpret_cast<cDlg*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam)
                          : nullptr;
    return Dispatch(BoundDialog(hWnd, uMsg, pFromInit), hWnd, uMsg, wParam, lParam);
}

void cDlg::PlaceCanvas()
{
    // The canvas fills the usable client area, which leaves the right and bottom strips free for
    // the scroll bars.
    if (m_Canvas.GetHwnd())
        SetWindowPos(m_Canvas.GetHwnd(), nullptr, m_nClientOriginX, m_nClientOriginY, m_nUsableCx, m_nUsableCy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void cDlg::SetCellScrollRanges(int nColumns, int nRows, int* pnFirstColumn, int* pnFirstRow)
{
    m_HScroll.SetRange(0, nColumns - 1);
    // A page is the number of whole 32-pixel cells that fit; for example, a usable width of 300
    // gives a page of 9 columns.
    m_HScroll.SetPage(m_nUsableCx / 32);
    m_VScroll.SetRange(0, nRows - 1);
    m_VScroll.SetPage(m_nUsableCy / 32);
    *pnFirstColumn = m_HScroll.GetPos();
    *pnFirstRow = m_VScroll.GetPos();
}
