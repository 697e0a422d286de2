// The window's edges pushing a character along an axis that scrolls by itself (or a flying
// character on any axis): the rule on plain values, and its use on a character.
#pragma once

struct cScrollAxis;

enum eEdgeSide { kEdgeNone = 0, kEdgeLow = 1, kEdgeHigh = 2 };

struct EDGEPUSH {
    int nSide;    // eEdgeSide
    double dPos;  // the character's new position on the axis when pushed
};

// nScreenLow/High: the character's picture on the window (screen rectangle) along the axis;
// nPicOfs: its picture offset; nBoxSize: its box size. Left of (above) the window the box
// is put on the window's first dot; reaching the window's last dot it is put one dot inside.
EDGEPUSH ScreenEdgePush(const cScrollAxis& axis, int nScreenLow, int nScreenHigh, int nPicOfs, int nBoxSize);
