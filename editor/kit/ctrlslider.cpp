/*
 * Drives a trackbar bound to an int. Init sets the range, the page and line steps, and the
 * position, taken from the bound value or from the minimum when there is none, and can attach a
 * numeric edit that mirrors the position. SetPos updates both controls, OnScroll copies the new
 * position into the edit, and CtrlToData reads the trackbar, not the edit, back into the value.
 */
#include "ctrlslider.h"

#include <commctrl.h>

#include "dlg.h"

void cCtrlSlider::Init(cDlg* pDlg, const SLIDER_PARAM* p)
{
    Attach(pDlg, p->nId);
    m_pValue = p->pValue;
    m_nMin = p->nMin;
    m_nMax = p->nMax;
    m_nPage = p->nPage;
    m_nLine = p->nLine;
    const int nValue = m_pValue ? *m_pValue : m_nMin;
    // MAKELPARAM packs the minimum and maximum into 16-bit words, so the range must fit in 16
    // bits.
    SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM(m_nMin, m_nMax));
    SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_nPage);
    SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_nLine);
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nValue);
    if (p->nEditId) {
        EDITVAL_PARAM<int> edit;
        edit.Set(p->nEditId, m_pValue, m_nMin, m_nMax, 0, 1);
        m_Edit.Init(pDlg, &edit);
        m_Edit.SetValue(nValue);
    }
    SetPos(nValue);
}

void cCtrlSlider::SetPos(int v)
{
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, v);
    if (m_Edit.GetHwnd()) m_Edit.SetValue(v);
}

int cCtrlSlider::GetPos() const
{
    return static_cast<int>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0));
}

void cCtrlSlider::Enable(BOOL bEnable)
{
    EnableWindow(m_hWnd, bEnable);
    if (m_Edit.GetHwnd()) m_Edit.Enable(bEnable);
}

void cCtrlSlider::DataToCtrl()
{
    if (m_pValue) SetPos(*m_pValue);
}

void cCtrlSlider::CtrlToData()
{
    if (m_pValue && m_hWnd) *m_pValue = GetPos();
}

int cCtrlSlider::OnScroll(WPARAM wParam, LPARAM lParam)
{
    // Trackbar scroll messages carry the trackbar handle in lParam, so only this slider's messages
    // update the edit.
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd && m_Edit.GetHwnd()) m_Edit.SetValue(GetPos());
    return 0;
}
