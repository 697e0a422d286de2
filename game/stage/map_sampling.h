// Sampling the map cells along the edges of a box: the strongest cell along an edge, under
// the feet and at the corners, and what a side test makes of the hit kind found. Pure
// functions over a view of the cells, so the tests run them on tables.
#pragma once

#include <windows.h>

// The map cells as one character sees them: the hit kind of the cell at a grid column and
// row for that character's force (0 outside the grid), and the grid's row shift.
class cCellKinds {
public:
    explicit cCellKinds(int nShift) : m_nShift(nShift) {}
    virtual ~cCellKinds() = default;
    virtual int KindAt(int nCol, int nRow) const = 0;

    int IndexOf(int nCol, int nRow) const { return nCol + (nRow << m_nShift); }
    // The kind of the cell under a pixel; kinds compare as signed bytes.
    int KindAtPixel(int px, int py) const { return static_cast<signed char>(KindAt(px >> 5, py >> 5)); }
    int IndexAtPixel(int px, int py) const { return IndexOf(px >> 5, py >> 5); }

    int m_nShift;
};

// The extra test points along an edge of a box w x h: enough that neighbouring points are at
// most 31 dots apart, so no cell along either edge is skipped.
int EdgeTestPoints(int w, int h);

// The cell index of the strongest cell along a vertical edge (x1 = x2, from y1 to y2) or a
// horizontal edge (y1 = y2, from x1 to x2), sampled at nPoints + 1 points from the first end
// to the second. Along a vertical edge the first strongest point wins, along a horizontal
// one the strongest nearest the edge's middle. nPoints below 0, or a slanted pair, give 0.
int SampleLineCell(const cCellKinds& map, int nPoints, int x1, int y1, int x2, int y2);
// The cell under the bottom edge (x to right at row y) that the player stands on: an odd
// number of points from the test points, the last at right; the strongest wins, ties to the
// point nearest the middle.
int SampleFootCell(const cCellKinds& map, int nPoints, int x, int right, int y, int nWidth);
// The first strongest of the corner cells (left, top), (right, top), (left, bottom),
// (right, bottom), as a cell index.
int SampleCornerCell(const cCellKinds& map, int nLeft, int nTop, int nRight, int nBottom);

// What a side test makes of the hit kind found: nothing, a push back to the cell boundary,
// or the character's death. "当たる" (1) stops everyone; "主人公が当たると即死" (2) kills a
// player and stops a computer character; a flyer that dies on blocks dies where it would
// be stopped.
enum eSideHit { kSideFree, kSideSolid, kSideDeath };
eSideHit ClassifySide(int nKind, BOOL bPlayer, BOOL bDiesOnBlock);

// The pushes back to a cell boundary: the left edge to the next boundary, the right edge to
// the last dot before its cell.
double PushLeftEdgeOut(double x);
double PushRightEdgeOut(double x, double right);
