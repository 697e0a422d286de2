// One scroll axis of the stage: the window's position over the grid, its limits, the grid
// geometry of that axis and the auto-scroll.
#pragma once

#include <windows.h>

struct cScrollAxis {
    double dPos = 0.0;   // the window's left (top) edge in grid dots
    int bAtEdge = 0;     // the last clamp hit a limit
    int nAxis = 0;       // 0 horizontal, 1 vertical
    int nScreen = 640;   // window size: 640 or 480
    int nMin = 0;        // scroll limits: the window stays within [nMin, nMax)
    int nMax = 0;
    int nBase = 320;     // first dot of the stage's own area
    int nFar = 0;        // end of the stage's own area
    int nMargin = 10;    // margin in cells
    int nGridEnd = 0;    // end of the whole grid in dots
    int nGridCells = 0;  // grid size in cells
    int nPitch = 0;      // horizontal: cells per row of the map cells; vertical: grid cells
    int nShift = 0;      // horizontal: log2 nPitch; vertical: 0
    double dSpeed = 0.0; // auto-scroll speed in dots per update step
    int bAuto = 0;

    // Lays the axis over a stage nCells cells long: the grid, the limits at the stage's own
    // area and (horizontal axis) the row pitch of the map cells.
    void SetGrid(int nAxisNo, int nCells);
    // nSpeed in tenths of a dot per frame.
    int SetAutoScroll(BOOL bOn, int nSpeed);
    // The limits from the stage's scroll settings, in stage cells counted from its first
    // cell; a maximum left of the minimum sticks the window to the minimum.
    void SetLimits(int nMinCell, int nMaxCell, BOOL bMinOn, BOOL bMaxOn);
    // Keeps the window inside the limits; a window touching nMax counts as at the edge.
    void Clamp();
    // One update step: the auto-scroll speed (0 when off), then the limits.
    void Step();
    // Centres the window on an object at dObjPos of size nSize unless the axis scrolls by
    // itself, then keeps it inside the limits; bAtEdge is left as it was.
    void Follow(double dObjPos, int nSize);
};
