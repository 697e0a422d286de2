// The System text window: a window of the 16-dot text object listing some of the System
// record's game texts, one per line, used by the stage's menus and the front-end scenes.
#pragma once

#include "surface.h"

// The left edge of the window of texts nFirst .. nFirst + nCount - 1 centred on nCentreX:
// centre - 16 x (the largest character count, + 1 with a cursor column) / 2.
int SysTextWindowX(int nCentreX, int nFirst, int nCount, int nCursorCol);
// The window at (x, y), 16 dots per line; with a cursor column each line starts one blank
// to the right.
void DrawSysTextWindow(DDSURFACEDATA* lpDst, int x, int y, int nFirst, int nCount, int nCursorCol);
