/*
 * A modal picker that shows one graphic sheet on a 256 x 480 canvas and frames the cell under the
 * mouse. A left click stores GraphicCellAt's number in the caller's int and ends with IDOK;
 * closing the window ends with 0. PickGraphic refuses a second picker, an out-of-range sheet and a
 * sheet whose bitmap is missing. It owns the dialog only for the span of DoModal.
 */
#include "graphic_pick.h"

#include <algorithm>

#include "editor_globals.h"
#include "resource.h"

namespace {

constexpr int kSheetCx = 256;
constexpr int kSheetCy = 480;

class cGraphicPickDlg : public cDlg {
public:
    cGraphicPickDlg(int* pResult, int nSheet, cDlg* pParent, cCtrl* pOwner)
        : cDlg(IDD_GRAPHIC_PICK, pParent, kWndDialog, &g_ModelessList, pOwner, FALSE), m_pResult(pResult),
          m_nSheet(nSheet)
    {
        // The window's size is fixed at the sheet's size.
        SetMetrics(kSheetCx, kSheetCy, kSheetCx, kSheetCy, kSheetCx, kSheetCy,
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, 0, 0, 0, 0);
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInitDialog(wParam, lParam);
        m_bMouseInput = 1;
        BITMAP_PARAM canvas;
        canvas.Set(IDC_CANVAS, kSheetCx, kSheetCy);
        m_Canvas.Init(this, &canvas);
        m_Canvas.MoveTo(0, 0);
        m_Canvas.Show(TRUE);
    }

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        // The base handles each message first. Any message not handled below ends in a redraw, so
        // the frame follows the mouse.
        const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
        switch (uMsg) {
        case WM_LBUTTONDOWN:
            *m_pResult = GraphicCellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            End(IDOK);
            return TRUE;
        case WM_CLOSE:
            End(0);
            return TRUE;
        case WM_DRAWITEM:
            // A repaint only copies the work bitmap; it does not rebuild it.
            CopyToScreen(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC);
            return TRUE;
        }
        Draw();
        return result;
    }

    // The sheet, and a white frame around the cell under the mouse.
    void Draw() override
    {
        cBitmap& canvas = m_Canvas.GetWork();
        if (!m_hWnd || !canvas.GetDC()) return;
        canvas.Fill(RGB(0, 0, 0));
        const cBitmap& sheet = ProjectBitmaps.At(kBmpGraphicSheet + m_nSheet);
        if (sheet.GetDC()) canvas.Blt(0, 0, sheet.GetWidth(), sheet.GetHeight(), &sheet, 0, 0, TRUE);
        const int nCell = GraphicCellAt(m_Mouse.x, m_Mouse.y);
        canvas.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
        // Turns the number back into a position: cell 17 is column 1, row 2, so the box goes at
        // (32, 64).
        canvas.Box(nCell / 15 * 32, nCell % 15 * 32, 32, 32);
        canvas.ResetPen();
        CopyToScreen(m_Canvas.GetWnd().GetDC());
    }

private:
    void CopyToScreen(HDC hdc) { BitBlt(hdc, 0, 0, kSheetCx, kSheetCy, m_Canvas.GetWork().GetDC(), 0, 0, SRCCOPY); }

    int* m_pResult;
    int m_nSheet;
};

}  // namespace

int GraphicCellAt(int x, int y)
{
    // Clamping keeps the result in 0 .. 119 for any point. For example, (40, 70) gives 1 * 15 + 2
    // = 17, and (300, -5) is clamped to (255, 0), giving 105.
    x = std::min(std::max(x, 0), kSheetCx - 1);
    y = std::min(std::max(y, 0), kSheetCy - 1);
    return (x / 32) * 15 + y / 32;
}

int PickGraphic(int* pResult, int nSheet, cDlg* pParent, cCtrl* pOwner)
{
    // A refused call returns 0, the same as a closed dialog, so *pResult is left as it was.
    static bool s_bOpen = false;  // at most one picker at a time
    if (s_bOpen || nSheet < 0 || nSheet >= kGraphicSheetCount) return 0;
    if (ProjectBitmaps.GetSize() <= kBmpGraphicSheet + nSheet) return 0;
    s_bOpen = true;
    cGraphicPickDlg* pDlg = new cGraphicPickDlg(pResult, nSheet, pParent, pOwner);
    const int nResult = pDlg->DoModal(0);
    delete pDlg;
    s_bOpen = false;
    return nResult;
}

int PickGraphicByKind(int* pResult, int nKind, cDlg* pParent, cCtrl* pOwner)
{
    switch (nKind) {
    case 1:
    case 2:
    case 3: return PickGraphic(pResult, nKind, pParent, pOwner);
    // Special pictures have no sheet here.
    case 4: return 0;
    }
    return PickGraphic(pResult, 0, pParent, pOwner);
}
