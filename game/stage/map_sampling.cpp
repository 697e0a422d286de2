#include "map_sampling.h"

#include <cstdlib>

#include "numeric.h"

int EdgeTestPoints(int w, int h)
{
    const int nLongest = (w > h ? w : h) - 1;
    return nLongest <= 0 ? 0 : (nLongest + 30) / 31;
}

namespace {

// Point i of nPoints + 1 points from a to b, both ends included.
int PointOnEdge(int a, int b, int i, int nPoints)
{
    return nPoints == 0 ? a : a + static_cast<int>(static_cast<long long>(b - a) * i / nPoints);
}

}  // namespace

int SampleLineCell(const cCellKinds& map, int nPoints, int x1, int y1, int x2, int y2)
{
    if (nPoints < 0 || (x1 != x2 && y1 != y2)) return 0;
    const bool bVertical = x1 == x2;
    const int nMiddle = (x1 + x2) / 2;
    int nBest = -1, nBestDistance = 0, nBestCell = 0;
    for (int i = 0; i <= nPoints; ++i) {
        const int x = bVertical ? x1 : PointOnEdge(x1, x2, i, nPoints);
        const int y = bVertical ? PointOnEdge(y1, y2, i, nPoints) : y1;
        const int nKind = map.KindAtPixel(x, y);
        const int nDistance = std::abs(x - nMiddle);  // 0 all along a vertical edge
        if (nKind > nBest || (nKind == nBest && nDistance < nBestDistance)) {
            nBest = nKind;
            nBestDistance = nDistance;
            nBestCell = map.IndexAtPixel(x, y);
        }
    }
    return nBestCell;
}

int SampleFootCell(const cCellKinds& map, int nPoints, int x, int right, int y, int nWidth)
{
    int nCount = nPoints % 2 != 0 ? nPoints + 2 : nPoints + 1;
    if (nCount < 2) nCount = 2;  // both ends at least: no spacing divides by 0
    const int nSpacing = nWidth / (nCount - 1);
    const int nMiddle = (x + right) / 2;
    int nBest = -1, nBestDistance = 0, nBestCell = 0;
    for (int i = 0; i < nCount; ++i) {
        const int px = i == nCount - 1 ? right : x + i * nSpacing;
        const int nKind = map.KindAtPixel(px, y);
        const int nDistance = std::abs(px - nMiddle);
        if (nKind > nBest || (nKind == nBest && nDistance < nBestDistance)) {
            nBest = nKind;
            nBestDistance = nDistance;
            nBestCell = map.IndexAtPixel(px, y);
        }
    }
    return nBestCell;
}

int SampleCornerCell(const cCellKinds& map, int nLeft, int nTop, int nRight, int nBottom)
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

eSideHit ClassifySide(int nKind, BOOL bPlayer, BOOL bDiesOnBlock)
{
    if (nKind == 2 && bPlayer) return kSideDeath;
    if (nKind != 1 && nKind != 2) return kSideFree;
    return bDiesOnBlock ? kSideDeath : kSideSolid;
}

double PushLeftEdgeOut(double x)
{
    return x + 32 - (DoubleToInt(x) & 31);
}

double PushRightEdgeOut(double x, double right)
{
    return x - ((DoubleToInt(right) & 31) + 1);
}
