/*
 * Moves a floating-point position toward an integer target in up to ten sub-steps, and on each
 * sub-step an integer error term decides whether the minor axis moves too; it reports whether the
 * truncated position has landed on the target.
 */
#include "linestep.h"

#include <cstdlib>

#include "numeric.h"

BOOL StepLinePos(double* pX, double* pY, int nToX, int nToY, double dStep)
{
    int dx = nToX - DoubleToInt(*pX);
    int dy = nToY - DoubleToInt(*pY);
    // Each sub-step is a tenth of dStep, signed toward the target; a zero difference steps in the
    // positive direction.
    const double sx = dx >= 0 ? dStep * 0.1 : dStep * -0.1;
    const double sy = dy >= 0 ? dStep * 0.1 : dStep * -0.1;
    dx = abs(dx);
    dy = abs(dy);
    // Bresenham on the major axis: the minor axis steps whenever the error reaches it.
    const bool bXMajor = dx > dy;
    double* pMajor = bXMajor ? pX : pY;
    double* pMinor = bXMajor ? pY : pX;
    const int nMajor = bXMajor ? dx : dy;
    const int nMinor = bXMajor ? dy : dx;
    const double sMajor = bXMajor ? sx : sy;
    const double sMinor = bXMajor ? sy : sx;
    // Starting the error at half the major length spreads out the minor steps: with dx 4 and dy 2,
    // the minor axis moves on the 1st and 3rd sub-step.
    int e = nMajor / 2;
    for (int i = 0; i < 10; ++i) {
        e += nMinor;
        if (e >= nMajor) {
            *pMinor += sMinor;
            e -= nMajor;
        }
        *pMajor += sMajor;
        if (DoubleToInt(*pX) == nToX && DoubleToInt(*pY) == nToY) return TRUE;
    }
    return FALSE;
}
