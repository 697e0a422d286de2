// A scroll bar: its own dialog item (SB_CTL) or the standard bar of another window. A
// right-button release on the item does nothing.
#pragma once

#include "ctrl.h"

struct SCROLL_PARAM {
    WORD nId = 0;
    HWND* phOuter = nullptr;  // the window whose standard bar is used; null = the item itself
    int nBar = SB_HORZ;       // SB_HORZ or SB_VERT of the outer window
    int nValue = 0;
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    BOOL bRedraw = FALSE;
};

class cCtrlScroll : public cCtrl {
public:
    cCtrlScroll() { m_nKind = kCtrlScroll; }
    ~cCtrlScroll() override;

    void Attach(cDlg* pDlg, const SCROLL_PARAM& param);
    int GetPos() const;
    void SetPos(int n);
    void SetRange(int nMin, int nMax);
    void SetPage(int n);
    // Moves by d (the system keeps the position in range); the resulting position.
    int ScrollBy(int d);
    // The bar's scroll information (all fields).
    void GetInfo(SCROLLINFO* pInfo) const;

private:
    HWND* m_phOuter = nullptr;
    int m_nBar = SB_HORZ;
    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    BOOL m_bRedraw = FALSE;

    HWND BarWindow() const { return m_phOuter ? *m_phOuter : m_hWnd; }
    int BarKind() const { return m_phOuter ? m_nBar : SB_CTL; }
    void SetInfo(UINT fMask, int nPos, BOOL bRedraw);
    void Unsubclass();
    static LRESULT CALLBACK ScrollProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
