// The picture of the stage-edit window: the visible cells of the open stage with their
// blocks, charas and items (items half size in the top-right quarter), the cell grid, the
// centre guide, the stage's scroll limits and the cursor of the current tool, composed in an
// off-screen picture.
#pragma once

#include <windows.h>

#include "bitmap.h"

constexpr COLORREF kGridColour = RGB(255, 255, 255);
constexpr COLORREF kCentreGuideColour = RGB(255, 64, 32);
constexpr COLORREF kScrollLimitColour = RGB(32, 255, 64);
constexpr COLORREF kCursorColour = RGB(128, 0, 255);
constexpr COLORREF kSelectionColour = RGB(255, 0, 128);

class cStageCanvas {
public:
    // The view shows nWidth x nHeight dots from cell (nScrollX, nScrollY) on; bShift and
    // bLeftHeld are the Shift key and the left button as the tools see them.
    cStageCanvas(cBitmap* pDst, int nWidth, int nHeight, int nScrollX, int nScrollY, BOOL bShift, BOOL bLeftHeld);

    // Everything, for an open stage; colour 0 alone without one.
    void Draw(BOOL bStageOpen);
    void DrawBlocks();
    void DrawCharas();
    void DrawItems();
    void DrawCentreGuide();
    void DrawScrollLimits();
    void DrawCursor();
    void DrawPenEntry(int x, int y, int nPen);
    void DrawLinePreview();
    void DrawRectPreview();
    void DrawSelectionBox();

private:
    template <class F>
    void ForVisibleCells(F draw);
    bool IsInStage(int x, int y) const;
    // The view pixel of a stage cell.
    int ViewX(int nCellX) const { return 32 * (nCellX - m_nScrollX); }
    int ViewY(int nCellY) const { return 32 * (nCellY - m_nScrollY); }

    cBitmap* m_pDst;
    int m_nWidth;
    int m_nHeight;
    int m_nScrollX;
    int m_nScrollY;
    BOOL m_bShift;
    BOOL m_bLeftHeld;
};
