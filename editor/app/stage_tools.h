// What the mouse tools do to the open stage's placed grids, apart from any window: the pen,
// line, rectangle and fill tools and the selection made with the right button. The pen, its
// size and the current layer come from the stage-edit state; bAllLayers (Shift held) makes
// the pen, the selection and the clearing cover all three layers.
#pragma once

#include "stage_edit_state.h"

class cEdStage;

// The deepest the fill goes along one chain of cells.
constexpr int kMaxFillDepth = 5000;

// A rectangle of cells given by two corners in any order.
struct CELLRECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
    static CELLRECT FromCorners(int x0, int y0, int x1, int y1);
    int Width() const { return nRight - nLeft + 1; }
    int Height() const { return nBottom - nTop + 1; }
};

bool IsCellInStage(const cEdStage& stage, int x, int y);
// Puts pen entry nPen into a cell: of every pen with bAllLayers, else of the current
// layer's, each pen only when it holds that entry. A chara keeps the stage at one player.
void PutPenEntry(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int nCell, int nPen);
// The whole pen with its top-left entry on the cell; what lies outside the stage is skipped.
void PlacePen(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int x, int y);
// A line of at most 200 cells from one cell to the other, cycling the pen's first row.
void PlaceLine(cEdStage& stage, const cStageEditState& state, bool bAllLayers, int x0, int y0, int x1, int y1);
// The pen tiled over the rectangle from its top-left corner.
void PlaceRect(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect);
// Tiles the current layer's pen over the connected cells equal to the one at (x, y), no
// deeper than kMaxFillDepth; a chara fill keeps one player. 0 when the mark map could not
// be allocated.
int FillRegion(cEdStage& stage, const cStageEditState& state, int x, int y);
// The selected cells become the pen (all three pens with bAllLayers, else the current
// layer's), the pen size the selection's.
void CopySelectionToPen(const cEdStage& stage, cStageEditState& state, bool bAllLayers, const CELLRECT& rect);
// Empties the selected cells of every grid with bAllLayers, else of the current layer's.
void ClearSelection(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect);
// Turns the selected charas whose facing is not inherited, when the chara layer is current
// or bAllLayers.
void ReverseSelectedCharas(cEdStage& stage, const cStageEditState& state, bool bAllLayers, const CELLRECT& rect);
