#include "scroll_axis.h"

#include "stage_values.h"

void cScrollAxis::SetGrid(int nAxisNo, int nCells)
{
    nAxis = nAxisNo;
    nScreen = nAxisNo == 0 ? 640 : 480;
    nMargin = 10;
    nBase = nMargin * 32;
    nFar = (nCells + nMargin) * 32;
    if (nFar < 0) nFar = 0;
    nGridEnd = nCells * 32 + 2 * nBase;
    nGridCells = nCells + 2 * nMargin;
    nMin = nBase;
    nMax = nFar;
    if (nAxisNo == 0) {
        nPitch = 1;
        nShift = 0;
        while (nPitch < nGridCells) {
            nPitch <<= 1;
            ++nShift;
        }
    } else {
        nPitch = nGridCells;
        nShift = 0;
    }
}

int cScrollAxis::SetAutoScroll(BOOL bOn, int nSpeed)
{
    if (bOn) {
        bAuto = 1;
        dSpeed = nSpeed * 0.1 / g_dSubSteps;
    } else {
        dSpeed = 0.0;
        bAuto = 0;
    }
    return 0;
}
