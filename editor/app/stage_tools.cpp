/*
 * Carries out the stage mouse tools on a cEdStage's placed grids, writing each layer's grid from
 * the matching pen in the edit state. The placing tools map each target cell to a pen entry index
 * and go through PutPenEntry, which checks that index against each pen. The fill instead walks
 * connected equal cells recursively, with a mark map that lasts for one call. The selection
 * helpers read, clear or turn the cells of a CELLRECT clipped to the stage by ForCellsInStage.
 */
#include "stage_tools.h"

#include <algorithm>
#include <new>

#include "line_walk.h"
#include "stage.h"

namespace {

// The inherit flag that makes a chara take its facing from its parent.
constexpr size_t kInheritFacing = 5;

template <class T>
void PutFromPen(cVector<T>& grid, const cVector<T>& pen, int nCell, int nPen)
{
    // An index past the pen's end leaves the cell as it was, so entries missing from a short pen
    // place nothing.
    if (nPen < pen.GetSize()) grid.At(nCell) = pen[static_cast<size_t>(nPen)];
}

void PutCharaFromPen(cEdStage& stage, const cVector<cEdChara>& pen, int nCell, int nPen)
{
    if (nPen >= pen.GetSize()) return;
    cEdChara chara = pen[static_cast<size_t>(nPen)];
    stage.PutCharaAt(nCell, chara);
}

// Calls f(x, y) for the cells of the rectangle inside the stage.
template <class F>
void ForCellsInStage(const cEdStage& stage, const CELLRECT& rect, F f)
{
    // Starting each axis at 0 or later and stopping at the stage size clips the rectangle; a
    // rectangle wholly outside the stage gives no calls.
    for (int y = std::max(rect.nTop, 0); y <= rect.nBottom && y < stage.m_nHeight; ++y)
        for (int x = std::max(rect.nLeft, 0); x <= rect.nRight && x < stage.m_nWidth; ++x) f(x, y);
}

// The recursive fill of one grid: every step marks its cell, so no cell is filled twice.
template <class T>
class cFill {
public:
    // Pen sizes below 1 count as 1, so the wrapped pen coordinates in Fill stay in range even for
    // a zero-sized pen.
    cFill(cEdStage& stage, cVector<T>& grid, const cVector<T>& pen, int nPenW, int nPenH, cVector<int>& marks)
        : m_Stage(stage), m_Grid(grid), m_Pen(pen), m_nPenW(std::max(nPenW, 1)), m_nPenH(std::max(nPenH, 1)),
          m_Marks(marks)
    {
    }

    void Run(int x, int y)
    {
        // The start cell's value is copied before it is painted; every cell the fill reaches must
        // equal it.
        m_Reference = m_Grid.At(m_Stage.CellIndex(x, y));
        Fill(x, y, 0, 0);
    }

private:
    void Fill(int x, int y, int px, int py)
    {
        const int nCell = m_Stage.CellIndex(x, y);
        // The mark stops a painted cell from being entered again, even when the pen entry equals
        // the reference. At kMaxFillDepth nested calls the branch stops and leaves its cells
        // unfilled.
        if (m_Marks.At(nCell) || m_nDepth >= kMaxFillDepth || m_Grid.At(nCell) != m_Reference) return;
        // The pen vector may be shorter than its width x height: its entries repeat.
        const size_t nPen = static_cast<size_t>(px + py * m_nPenW) % m_Pen.size();
        m_Grid.At(nCell) = m_Pen[nPen];
        m_Marks.At(nCell) = 1;
        ++m_nDepth;
        // Pen coordinates follow each step and wrap. With pen width 3, px 0 stepping left becomes
        // 2 and px 2 stepping right becomes 0, so the pen tiles outward from the start cell.
        if (x - 1 >= 0) Fill(x - 1, y, px - 1 < 0 ? m_nPenW - 1 : px - 1, py);
        if (x + 1 < m_Stage.m_nWidth) Fill(x + 1, y, px + 1 >= m_nPenW ? 0 : px + 1, py);
        if (y - 1 >= 0) Fill(x, y - 1, px, py - 1 < 0 ? m_nPenH - 1 : py - 1);
        if (y + 1 < m_Stage.m_nHeight) Fill(x, y + 1, px, py + 1 >= m_nPenH ? 0 : py + 1);
        --m_nDepth;
    }

    cEdStage& m_Stage;
    cVector<T>& m_Grid;
    const cVector<T>& m_Pen;
    const int m_nPenW;
    const int m_nPenH;
    cVector<int>& m_Marks;
    T m_Reference;
    int m_nDepth = 0;
};

template <class T>
void FillGrid(cEdStage& stage, cVector<T>& grid, const cVector<T>& pen, const cStageEditState& state,
              cVector<int>& marks, int x, int y)
{
    if (pen.empty()) return;
    // Run puts pen entry (0,0) on the start cell; the empty-pen return above keeps the modulo in
    // Fill from dividing by zero.
    cFill<T>(stage, grid, pen, state.m_nPenW, state.m_nPenH, marks).Run(x, y);
}

template <class T>
void CopyCellsToPen(const cVector<T>& grid, cVector<T>& pen, const cEdStage& stage, const CELLRECT& rect)
{
    // Example: a rectangle from x 2..4 and y 1..2 gives a 3×2 pen of 6 entries. Cell (4,2) goes to
    // entry (4-2)+(2-1)*3 = 5.
    Recreate(pen, static_cast<size_t>(rect.Width()) * static_cast<size_t>(rect.Height()));
    ForCellsInStage(stage, rect, [&](int x, int y) {
        pen.At((x - rect.nLeft) + (y - rect.nTop) * rect.Width()) = grid.At(stage.CellIndex(x, y));
    });
}

}  // namespace

CELLRECT CELLRECT::FromCorners(int x0, int y0, int x1, int y1)
{
    // Example: corners (5,2) and (1,7) give left 1, top 2, right 5, bottom 7, so Width 5 and
    // Height 6.
    return CELLRECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

bool IsCellInStage(const cEdStage& stage, int x, int y)
{
    return x >= 0 && y >= 0 && x < stage.m_nWidth && y < stage.m_nHeight;
}

void PutPenEntry(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int nCell, int nPen)
{
    if (bAllLayers || state.m_nLayer == kLayerBlocks) PutFromPen(stage.m_vBlock, state.m_PenBlock, nCell, nPen);
    if (bAllLayers || state.m_nLayer == kLayerCharas) PutCharaFromPen(stage, state.m_PenChara, nCell, nPen);
    if (bAllLayers || state.m_nLayer == kLayerItems) PutFromPen(stage.m_vItem, state.m_PenItem, nCell, nPen);
}

void PlacePen(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int x, int y)
{
    for (int i = 0; i < state.m_nPenH; ++i) {
        for (int j = 0; j < state.m_nPenW; ++j) {
            // The entry index j+i*W is row-major and does not shift when cells are skipped, so the
            // part of the pen inside the stage lands where it would if the whole pen were placed.
            if (IsCellInStage(stage, x + j, y + i))
                PutPenEntry(stage, state, bAllLayers, stage.CellIndex(x + j, y + i), j + i * state.m_nPenW);
        }
    }
}

void PlaceLine(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int x0, int y0, int x1, int y1)
{
    int nPen = 0;
    WalkLineCells(x0, y0, x1, y1, [&](int x, int y) {
        if (IsCellInStage(stage, x, y)) PutPenEntry(stage, state, bAllLayers, stage.CellIndex(x, y), nPen);
        // The index moves on even for cells outside the stage, keeping the pattern aligned along
        // the line. Width 3 gives 0,1,2,0,…; width 0 keeps entry 0.
        nPen = state.m_nPenW > 0 ? (nPen + 1) % state.m_nPenW : 0;
    });
}

void PlaceRect(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect)
{
    // This return keeps the modulo below from dividing by zero.
    if (state.m_nPenW <= 0 || state.m_nPenH <= 0) return;
    ForCellsInStage(stage, rect, [&](int x, int y) {
        // Example: with rectangle left 3, top 1 and a 2×2 pen, cell (6,2) takes entry (3%2) +
        // (1%2)*2 = 3.
        const int nPen = (x - rect.nLeft) % state.m_nPenW + ((y - rect.nTop) % state.m_nPenH) * state.m_nPenW;
        PutPenEntry(stage, state, bAllLayers, stage.CellIndex(x, y), nPen);
    });
}

int FillRegion(cEdStage& stage, const cStageEditState& state, int x, int y)
{
    // A start outside the stage changes nothing and still counts as success.
    if (!IsCellInStage(stage, x, y)) return 1;
    cVector<int> marks;
    try {
        // One zeroed int for each of pitch × height cells, made fresh for each fill.
        marks.assign(static_cast<size_t>(stage.m_nPitch) * static_cast<size_t>(stage.m_nHeight), 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    switch (state.m_nLayer) {
    case kLayerBlocks: FillGrid(stage, stage.m_vBlock, state.m_PenBlock, state, marks, x, y); break;
    case kLayerCharas:
        FillGrid(stage, stage.m_vChara, state.m_PenChara, state, marks, x, y);
        // A chara fill can put the pen's chara, a player included, on many cells; the extra
        // players are removed afterwards.
        stage.RemoveExtraPlayers();
        break;
    case kLayerItems: FillGrid(stage, stage.m_vItem, state.m_PenItem, state, marks, x, y); break;
    }
    return 1;
}

void CopySelectionToPen(const cEdStage& stage, cStageEditState& state, bool bAllLayers, const CELLRECT& rect)
{
    state.m_nPenW = rect.Width();
    state.m_nPenH = rect.Height();
    if (bAllLayers || state.m_nLayer == kLayerBlocks) CopyCellsToPen(stage.m_vBlock, state.m_PenBlock, stage, rect);
    if (bAllLayers || state.m_nLayer == kLayerCharas) CopyCellsToPen(stage.m_vChara, state.m_PenChara, stage, rect);
    if (bAllLayers || state.m_nLayer == kLayerItems) CopyCellsToPen(stage.m_vItem, state.m_PenItem, stage, rect);
}

void ClearSelection(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect)
{
    ForCellsInStage(stage, rect, [&](int x, int y) {
        const int nCell = stage.CellIndex(x, y);
        if (bAllLayers || state.m_nLayer == kLayerBlocks) stage.m_vBlock.At(nCell).InitEmpty();
        if (bAllLayers || state.m_nLayer == kLayerCharas) stage.m_vChara.At(nCell).SetEmpty();
        if (bAllLayers || state.m_nLayer == kLayerItems) stage.m_vItem.At(nCell).InitEmpty();
    });
}

void ReverseSelectedCharas(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect)
{
    if (!bAllLayers && state.m_nLayer != kLayerCharas) return;
    ForCellsInStage(stage, rect, [&](int x, int y) {
        cEdChara& chara = stage.m_vChara.At(stage.CellIndex(x, y));
        // Graphic 0 counts as an empty cell; a chara that inherits its facing is left alone.
        if (chara.m_nGraphic == 0 || chara.m_bbInherit.At(static_cast<int>(kInheritFacing))) return;
        chara.m_bFaceRight = chara.m_bFaceRight ? 0 : 1;
    });
}
