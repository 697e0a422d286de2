/*
 * Drives a scroll bar that is either its own dialog item (SB_CTL) or the standard bar of another
 * window. It also subclasses the item so that a right-button release is swallowed. The object
 * pointer is stored on the item as a window property, and ScrollProc reads it to reach the saved
 * procedure. Attach installs the subclass, and Unsubclass or WM_DESTROY removes it. Range and page
 * are cached in the object, and each SetInfo call sends them with whichever mask is requested.
 */
#include "ctrlscroll.h"

namespace {
const char kScrollProp[] = "CTRL_SCROLL_CLASS";
}

cCtrlScroll::~cCtrlScroll()
{
    Unsubclass();
}

void cCtrlScroll::Attach(cDlg* pDlg, const SCROLL_PARAM& param)
{
    // Any earlier subclass is undone first so that attaching again does not chain ScrollProc onto
    // itself.
    Unsubclass();
    cCtrl::Attach(pDlg, param.nId);
    m_phOuter = param.phOuter;
    m_nBar = param.nBar;
    m_nValue = param.nValue;
    m_nMin = param.nMin;
    m_nMax = param.nMax;
    m_nPage = param.nPage;
    m_bRedraw = param.bRedraw;
    // Range and page are sent even without an item, because an outer window's bar does not need
    // one.
    SetInfo(SIF_PAGE | SIF_RANGE, 0, m_bRedraw);
    if (!m_hWnd) return;
    SetPropA(m_hWnd, kScrollProp, this);
    m_pfnOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cCtrlScroll::ScrollProc)));
}

// Gives the item its own procedure back, for a control that goes before its item.
void cCtrlScroll::Unsubclass()
{
    if (!m_pfnOldProc) return;
    // The old procedure is restored only while this object still owns the property. In every case
    // the saved pointer is dropped.
    if (IsWindow(m_hWnd) && GetPropA(m_hWnd, kScrollProp) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOldProc));
        RemovePropA(m_hWnd, kScrollProp);
    }
    m_pfnOldProc = nullptr;
}

void cCtrlScroll::SetInfo(UINT fMask, int nPos, BOOL bRedraw)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = fMask;
    si.nMin = m_nMin;
    si.nMax = m_nMax;
    si.nPage = static_cast<UINT>(m_nPage);
    si.nPos = nPos;
    SetScrollInfo(BarWindow(), BarKind(), &si, bRedraw);
}

void cCtrlScroll::GetInfo(SCROLLINFO* pInfo) const
{
    *pInfo = SCROLLINFO{};
    pInfo->cbSize = sizeof(*pInfo);
    pInfo->fMask = SIF_ALL;
    GetScrollInfo(BarWindow(), BarKind(), pInfo);
}

int cCtrlScroll::GetPos() const
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    GetScrollInfo(BarWindow(), BarKind(), &si);
    return si.nPos;
}

void cCtrlScroll::SetPos(int n)
{
    SetInfo(SIF_POS, n, TRUE);
}

void cCtrlScroll::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    // Only the range fields count under this mask, so the nPos 0 passed along is ignored.
    SetInfo(SIF_RANGE, 0, TRUE);
}

void cCtrlScroll::SetPage(int n)
{
    m_nPage = n;
    SetInfo(SIF_PAGE, 0, TRUE);
}

int cCtrlScroll::ScrollBy(int d)
{
    // Out-of-range targets are clamped by the system, so reading the position back gives the real
    // result; for example, ScrollBy(-5) at position 2 returns the minimum.
    SetPos(GetPos() + d);
    return GetPos();
}

LRESULT CALLBACK cCtrlScroll::ScrollProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlScroll* pCtrl = static_cast<cCtrlScroll*>(GetPropA(hWnd, kScrollProp));
    // Messages that arrive after the property has been removed go to the default procedure.
    if (!pCtrl) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    WNDPROC pfnOld = pCtrl->m_pfnOldProc;
    // On destroy, the item's own procedure is restored before the message is passed on, so the
    // object stops pointing at a window that is going away.
    if (uMsg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
        RemovePropA(hWnd, kScrollProp);
        pCtrl->m_pfnOldProc = nullptr;
    } else if (uMsg == WM_RBUTTONUP) {
        return 0;
    }
    return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}
