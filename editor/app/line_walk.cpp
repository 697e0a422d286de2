/*
 * Visits a stroke's cells: a point starts at the start cell's centre, is converted to a cell,
 * visited, then moved toward the end by StepLinePos.
 */
#include "line_walk.h"

#include "linestep.h"
#include "numeric.h"

void WalkLineCells(int nStartX, int nStartY, int nEndX, int nEndY, const std::function<void(int x, int y)>& visit)
{
    double x = nStartX + 0.5;
    double y = nStartY + 0.5;
    for (int n = 0; n < kMaxLineCells; ++n) {
        const int nCellX = DoubleToInt(x);
        const int nCellY = DoubleToInt(y);
        visit(nCellX, nCellY);
        if (nCellX == nEndX && nCellY == nEndY) return;
        StepLinePos(&x, &y, nEndX, nEndY, 1.0);
    }
}
