/*
 * Sets up and moves one scroll axis. SetGrid lays the grid out with a ten-cell margin on each
 * side, and SetLimits narrows the window's range. Step and Follow move the window and keep it
 * inside the limits.
 */
#include "scroll_axis.h"

#include "grid_pitch.h"
#include "stage_values.h"

void cScrollAxis::SetGrid(int nAxisNo, int nCells)
{
    nAxis = nAxisNo;
    nScreen = nAxisNo == 0 ? 640 : 480;
    nMargin = 10;
    // Example: 100 cells gives base 320, far 3520 and a grid end at 3840 dots over 120 cells.
    nBase = nMargin * 32;
    nFar = (nCells + nMargin) * 32;
    if (nFar < 0) nFar = 0;
    nGridEnd = nCells * 32 + 2 * nBase;
    nGridCells = nCells + 2 * nMargin;
    nMin = nBase;
    nMax = nFar;
    if (nAxisNo == 0) {
        nPitch = CalcPitch(nGridCells, &nShift);
    } else {
        nPitch = nGridCells;
        nShift = 0;
    }
}

int cScrollAxis::SetAutoScroll(BOOL bOn, int nSpeed)
{
    if (bOn) {
        bAuto = 1;
        // Example: speed 15 with 2 update steps gives 0.75 dots per step.
        dSpeed = nSpeed * 0.1 / g_dSubSteps;
    } else {
        dSpeed = 0.0;
        bAuto = 0;
    }
    return 0;
}

void cScrollAxis::SetLimits(int nMinCell, int nMaxCell, BOOL bMinOn, BOOL bMaxOn)
{
    nMin = bMinOn ? nBase + nMinCell * 32 : nBase;
    if (bMaxOn) {
        // The maximum lies past the end of its cell; cell 5 gives nBase + 192.
        nMax = nBase + nMaxCell * 32 + 32;
        if (nMax < nMin) nMax = nMin;
    } else {
        nMax = nFar;
    }
}

void cScrollAxis::Clamp()
{
    if (dPos < nMin) {
        dPos = nMin;
        bAtEdge = 1;
    } else if (dPos + nScreen >= nMax) {
        dPos = nMax - nScreen < nMin ? nMin : nMax - nScreen;
        bAtEdge = 1;
    } else {
        bAtEdge = 0;
    }
}

void cScrollAxis::Step()
{
    dPos += dSpeed;
    Clamp();
}

void cScrollAxis::Follow(double dObjPos, int nSize)
{
    if (bAuto) return;
    dPos = dObjPos - (nScreen / 2 - nSize / 2);
    if (dPos < nMin) dPos = nMin;
    else if (nMax <= dPos + nScreen) dPos = nMax - nScreen;
}
