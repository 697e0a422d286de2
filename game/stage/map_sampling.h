// Sampling the map cells along the edges of a box: the strongest cell along an edge, under
// the feet and at the corners, and what a side test makes of the hit kind found. Pure
// functions over a view of the cells, so the tests run them on tables.
#pragma once

#include <windows.h>

#include <cstdlib>

// The map cells as one character sees them: the hit kind of the cell at a grid column and
// row for that character's force (0 outside the grid), and the grid's row shift. The
// samplers below are templates over the view, so a final view's lookups inline into them.
class cCellKinds {
public:
    explicit cCellKinds(int nShift) : m_nShift(nShift) {}
    virtual ~cCellKinds() = default;
    virtual int KindAt(int nCol, int nRow) const = 0;

    int IndexOf(int nCol, int nRow) const { return nCol + (nRow << m_nShift); }

    int m_nShift;
};

namespace map_sampling {

// The kind of the cell under a pixel; kinds compare as signed bytes.
template <class MAP>
int KindAtPixel(const MAP& map, int px, int py)
{
    return static_cast<signed char>(map.KindAt(px >> 5, py >> 5));
}

// Point i of nPoints + 1 points from a to b, both ends included (the ends without a division).
inline int PointOnEdge(int a, int b, int i, int nPoints)
{
    if (i == 0) return a;
    if (i == nPoints) return b;
    return a + static_cast<int>(static_cast<long long>(b - a) * i / nPoints);
}

// The strongest of the points offered, ties to the first nearest the middle x: its cell index.
template <class MAP>
class cStrongestPoint {
public:
    cStrongestPoint(const MAP& map, int nMiddle) : m_map(map), m_nMiddle(nMiddle) {}
    void Offer(int x, int y)
    {
        const int nKind = KindAtPixel(m_map, x, y);
        const int nDistance = std::abs(x - m_nMiddle);
        if (nKind > m_nBest || (nKind == m_nBest && nDistance < m_nBestDistance)) {
            m_nBest = nKind;
            m_nBestDistance = nDistance;
            m_nBestCell = m_map.IndexOf(x >> 5, y >> 5);
        }
    }
    int Cell() const { return m_nBestCell; }

private:
    const MAP& m_map;
    int m_nMiddle;
    int m_nBest = -1, m_nBestDistance = 0, m_nBestCell = 0;
};

}  // namespace map_sampling

// The extra test points along an edge of a box w x h: enough that neighbouring points are at
// most 31 dots apart, so no cell along either edge is skipped.
inline int EdgeTestPoints(int w, int h)
{
    const int nLongest = (w > h ? w : h) - 1;
    return nLongest <= 0 ? 0 : (nLongest + 30) / 31;
}

// The cell index of the strongest cell along a vertical edge (x1 = x2, from y1 to y2) or a
// horizontal edge (y1 = y2, from x1 to x2), sampled at nPoints + 1 points from the first end
// to the second. Along a vertical edge the first strongest point wins, along a horizontal
// one the strongest nearest the edge's middle. nPoints below 0, or a slanted pair, give 0.
template <class MAP>
int SampleLineCell(const MAP& map, int nPoints, int x1, int y1, int x2, int y2)
{
    if (nPoints < 0 || (x1 != x2 && y1 != y2)) return 0;
    const bool bVertical = x1 == x2;
    // Along a vertical edge every point is at the middle x: the first strongest wins.
    map_sampling::cStrongestPoint<MAP> best(map, (x1 + x2) / 2);
    for (int i = 0; i <= nPoints; ++i) {
        const int x = bVertical ? x1 : map_sampling::PointOnEdge(x1, x2, i, nPoints);
        const int y = bVertical ? map_sampling::PointOnEdge(y1, y2, i, nPoints) : y1;
        best.Offer(x, y);
    }
    return best.Cell();
}

// The cell under the bottom edge (x to right at row y) that the player stands on: an odd
// number of points from the test points, the last at right; the strongest wins, ties to the
// point nearest the middle.
template <class MAP>
int SampleFootCell(const MAP& map, int nPoints, int x, int right, int y, int nWidth)
{
    int nCount = nPoints % 2 != 0 ? nPoints + 2 : nPoints + 1;
    if (nCount < 2) nCount = 2;  // both ends at least: no spacing divides by 0
    const int nSpacing = nWidth / (nCount - 1);
    map_sampling::cStrongestPoint<MAP> best(map, (x + right) / 2);
    for (int i = 0; i < nCount; ++i) best.Offer(i == nCount - 1 ? right : x + i * nSpacing, y);
    return best.Cell();
}

// The first strongest of the corner cells (left, top), (right, top), (left, bottom),
// (right, bottom), as a cell index.
template <class MAP>
int SampleCornerCell(const MAP& map, int nLeft, int nTop, int nRight, int nBottom)
{
    const int anCol[4] = {nLeft, nRight, nLeft, nRight};
    const int anRow[4] = {nTop, nTop, nBottom, nBottom};
    int nBest = -1, nBestCell = 0;
    for (int i = 0; i < 4; ++i) {
        const int nKind = static_cast<signed char>(map.KindAt(anCol[i], anRow[i]));
        if (nKind > nBest) {
            nBest = nKind;
            nBestCell = map.IndexOf(anCol[i], anRow[i]);
        }
    }
    return nBestCell;
}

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
