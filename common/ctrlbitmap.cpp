/*
 * Sets up a bitmap control: it binds the item, takes the item's window DC, and creates a 32-bit
 * work bitmap of the requested size or of the item's client size.
 */
#include "ctrlbitmap.h"

int cCtrlBitmap::Init(cDlg* pDlg, const BITMAP_PARAM* p)
{
    Attach(pDlg, p->nId);
    m_bmpWnd.AttachWindowDC(m_hWnd);
    RECT rcDraw = {};
    if (p->nWidth && p->nHeight) {
        // The item keeps its place; only its size changes.
        SetWindowPos(m_hWnd, nullptr, 0, 0, p->nWidth, p->nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        rcDraw = RECT{0, 0, p->nWidth, p->nHeight};
    } else {
        GetClientRect(m_hWnd, &rcDraw);
    }
    m_bmpWork.Release();
    return m_bmpWork.Create(rcDraw.right - rcDraw.left, rcDraw.bottom - rcDraw.top, 32, FALSE);
}
