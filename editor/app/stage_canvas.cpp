/*
 * Draws the stage-edit view into an off-screen bitmap. Draw first fills it with palette colour 0
 * and stops there when no stage is open; otherwise it paints the blocks, charas and items of the
 * visible cells, then the 32-dot grid, the fixed centre guide, the scroll limit lines and the
 * current tool's cursor. Every cell is 32 x 32 dots, and ViewX/ViewY turn a stage cell into a view
 * pixel relative to the scroll origin. Tool state (cursor cell, pen size, drag starts, layer) is
 * read from the shared StageEditState and the stage from g_Stage. The constructor's Shift and
 * left-button flags decide which layers a preview shows and whether a drag preview is drawn at
 * all.
 */
#include "stage_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "graphic_draw.h"
#include "line_walk.h"
#include "stage.h"
#include "stage_edit_state.h"

cStageCanvas::cStageCanvas(cBitmap* pDst, int nWidth, int nHeight, int nScrollX, int nScrollY, BOOL bShift,
                           BOOL bLeftHeld)
    : m_pDst(pDst), m_nWidth(nWidth), m_nHeight(nHeight), m_nScrollX(nScrollX), m_nScrollY(nScrollY),
      m_bShift(bShift), m_bLeftHeld(bLeftHeld)
{
}

void cStageCanvas::Draw(BOOL bStageOpen)
{
    m_pDst->FillQuad(&g_BmpPalette.palette[0]);
    if (!bStageOpen) return;
    // The order of these calls is the layering: the grid, guide, limit lines and cursor come after
    // the pieces so they stay visible on top of them.
    DrawBlocks();
    DrawCharas();
    DrawItems();
    m_pDst->Grid(0, 0, m_nWidth, m_nHeight, 32, 32, kGridColour);
    DrawCentreGuide();
    DrawScrollLimits();
    DrawCursor();
}

bool cStageCanvas::IsInStage(int x, int y) const
{
    return x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight;
}

// Calls draw(view x, view y, cell index) for the visible cells inside the stage, one partial
// row and column included.
template <class F>
void cStageCanvas::ForVisibleCells(F draw)
{
    // The `<=` adds one extra row and column so a partly visible cell at the right or bottom edge
    // is still drawn; with m_nWidth 640, j runs 0..20 (21 columns), and any cell past the stage's
    // edge is dropped by IsInStage.
    for (int i = 0; i <= m_nHeight / 32; ++i) {
        for (int j = 0; j <= m_nWidth / 32; ++j) {
            const int x = m_nScrollX + j;
            const int y = m_nScrollY + i;
            if (IsInStage(x, y)) draw(32 * j, 32 * i, g_Stage.CellIndex(x, y));
        }
    }
}

// Returns the entry only when nCell is inside the grid and its graphic is non-zero; the unsigned
// cast turns a negative index into a huge one, so one comparison rejects both ends.
template <class T>
static const T* PlacedEntry(const cVector<T>& grid, int nCell)
{
    if (static_cast<unsigned>(nCell) >= static_cast<unsigned>(grid.GetSize())) return nullptr;
    const T& entry = grid.At(nCell);
    return entry.m_nGraphic ? &entry : nullptr;
}

void cStageCanvas::DrawBlocks()
{
    ForVisibleCells([&](int x, int y, int nCell) {
        if (const cEdBlock* p = PlacedEntry(g_Stage.m_vBlock, nCell)) DrawBlockGraphic(m_pDst, x, y, p, FALSE);
    });
}

void cStageCanvas::DrawCharas()
{
    ForVisibleCells([&](int x, int y, int nCell) {
        if (const cEdChara* p = PlacedEntry(g_Stage.m_vChara, nCell)) DrawCharaGraphic(m_pDst, x, y, p, FALSE);
    });
}

void cStageCanvas::DrawItems()
{
    ForVisibleCells([&](int x, int y, int nCell) {
        if (const cEdItem* p = PlacedEntry(g_Stage.m_vItem, nCell)) DrawItemGraphic(m_pDst, x, y, p, TRUE);
    });
}

// The cell in the middle of a 640 x 480 screen, fixed in the view.
void cStageCanvas::DrawCentreGuide()
{
    // These lines ignore scrolling: x 304 and 336 frame the 32-dot column centred on 320, and y
    // 224 and 256 frame the row centred on 240.
    m_pDst->SetPen(PS_SOLID, 1, kCentreGuideColour);
    for (int x : {304, 336}) m_pDst->Line(x, 0, x, 479);
    for (int y : {224, 256}) m_pDst->Line(0, y, 639, y);
    m_pDst->ResetPen();
}

void cStageCanvas::DrawScrollLimits()
{
    const int* pbOn = g_Stage.m_abLimit;
    const int* pn = g_Stage.m_anLimit;
    m_pDst->SetPen(PS_SOLID, 1, kScrollLimitColour);
    if (pbOn[kEdgeLeft]) {
        const int x = ViewX(pn[kEdgeLeft]) - 1;
        m_pDst->Line(x, 0, x, 479);
    }
    if (pbOn[kEdgeRight]) {
        const int x = ViewX(pn[kEdgeRight] + 1) + 1;
        m_pDst->Line(x, 0, x, 479);
    }
    if (pbOn[kEdgeTop]) {
        const int y = ViewY(pn[kEdgeTop]) - 1;
        m_pDst->Line(0, y, 639, y);
    }
    if (pbOn[kEdgeBottom]) {
        const int y = ViewY(pn[kEdgeBottom] + 1) + 1;
        m_pDst->Line(0, y, 639, y);
    }
    m_pDst->ResetPen();
}

void cStageCanvas::DrawCursor()
{
    const cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    const int x = ViewX(cursor.nX);
    const int y = ViewY(cursor.nY);
    const bool bDragging = state.m_bDragging != 0;
    // The pen box covers the whole pen (m_nPenW x m_nPenH cells); line and rect show their preview
    // only while the left button is held during a drag, else a one-cell box; the selection box
    // appears only while dragging.
    m_pDst->SetPen(PS_SOLID, 2, state.m_nCursorKind == kCursorSelect ? kSelectionColour : kCursorColour);
    switch (state.m_nCursorKind) {
    case kCursorPen: m_pDst->Box(x, y, 32 * state.m_nPenW, 32 * state.m_nPenH); break;
    case kCursorLine:
        if (m_bLeftHeld && bDragging) DrawLinePreview();
        else m_pDst->Box(x, y, 32, 32);
        break;
    case kCursorRect:
        if (m_bLeftHeld && bDragging) DrawRectPreview();
        else m_pDst->Box(x, y, 32, 32);
        break;
    case kCursorCell: m_pDst->Box(x, y, 32, 32); break;
    case kCursorSelect:
        if (bDragging) DrawSelectionBox();
        break;
    }
    m_pDst->ResetPen();
}

void cStageCanvas::DrawPenEntry(int x, int y, int nPen)
{
    const cStageEditState& state = StageEditState;
    // Checks that the pen has an entry nPen; the unsigned cast makes a negative index fail the
    // same test.
    const auto has = [nPen](const auto& pen) { return static_cast<unsigned>(nPen) < static_cast<unsigned>(pen.GetSize()); };
    // With Shift every layer of the pen entry is previewed; without it only the layer being
    // edited.
    const bool bBlocks = m_bShift || state.m_nLayer == kLayerBlocks;
    const bool bCharas = m_bShift || state.m_nLayer == kLayerCharas;
    const bool bItems = m_bShift || state.m_nLayer == kLayerItems;
    if (bBlocks && has(state.m_PenBlock)) DrawBlockGraphic(m_pDst, x, y, &state.m_PenBlock.At(nPen), FALSE);
    if (bCharas && has(state.m_PenChara)) DrawCharaGraphic(m_pDst, x, y, &state.m_PenChara.At(nPen), FALSE);
    if (bItems && has(state.m_PenItem)) DrawItemGraphic(m_pDst, x, y, &state.m_PenItem.At(nPen), TRUE);
}

// Walks the cells from the line start to the cursor; cells outside the stage are skipped without
// advancing nPen, which cycles through the pen's first row: pen width 3 gives entries 0, 1, 2, 0,
// ...; max with 1 avoids a modulo by zero.
void cStageCanvas::DrawLinePreview()
{
    const cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    int nPen = 0;
    WalkLineCells(state.m_nLineStartX, state.m_nLineStartY, cursor.nX, cursor.nY, [&](int x, int y) {
        if (!IsInStage(x, y)) return;
        DrawPenEntry(ViewX(x), ViewY(y), nPen);
        m_pDst->Box(ViewX(x), ViewY(y), 32, 32);
        nPen = (nPen + 1) % std::max(state.m_nPenW, 1);
    });
}

// Tiles the pen from the rectangle's top-left cell: cell (j, i) takes entry j % W + (i % H) * W,
// so with a 2 x 2 pen cell (3, 1) takes 1 + 1 * 2 = 3; the size comes from m_nRectW/H, which
// RectTool keeps current.
void cStageCanvas::DrawRectPreview()
{
    const cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    const int nLeft = std::min(state.m_nRectStartX, cursor.nX);
    const int nTop = std::min(state.m_nRectStartY, cursor.nY);
    const int nPenW = std::max(state.m_nPenW, 1);
    const int nPenH = std::max(state.m_nPenH, 1);
    for (int i = 0; i < state.m_nRectH; ++i)
        for (int j = 0; j < state.m_nRectW; ++j)
            if (IsInStage(nLeft + j, nTop + i))
                DrawPenEntry(ViewX(nLeft + j), ViewY(nTop + i), j % nPenW + (i % nPenH) * nPenW);
    m_pDst->Box(ViewX(nLeft), ViewY(nTop), 32 * state.m_nRectW, 32 * state.m_nRectH);
}

// The box starts at the smaller corner and spans |dx| + 1 by |dy| + 1 cells: start (5, 5) and
// cursor (3, 7) give left 3, top 5, 3 x 3 cells.
void cStageCanvas::DrawSelectionBox()
{
    const cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    const int nLeft = std::min(state.m_nSelStartX, cursor.nX);
    const int nTop = std::min(state.m_nSelStartY, cursor.nY);
    m_pDst->Box(ViewX(nLeft), ViewY(nTop), 32 * (abs(cursor.nX - state.m_nSelStartX) + 1),
                32 * (abs(cursor.nY - state.m_nSelStartY) + 1));
}
