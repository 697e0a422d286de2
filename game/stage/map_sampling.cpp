/*
 * Classifies a side hit and pushes edges to cell boundaries.
 */
#include "map_sampling.h"

#include "numeric.h"

eSideHit ClassifySide(int nKind, BOOL bPlayer, BOOL bDiesOnBlock)
{
    if (nKind == 2 && bPlayer) return kSideDeath;
    if (nKind != 1 && nKind != 2) return kSideFree;
    return bDiesOnBlock ? kSideDeath : kSideSolid;
}

double PushLeftEdgeOut(double x)
{
    // For x 70.0, 70 & 31 is 6, so 70 + 32 - 6 gives 96.
    return x + 32 - (DoubleToInt(x) & 31);
}

double PushRightEdgeOut(double x, double right)
{
    return x - ((DoubleToInt(right) & 31) + 1);
}
