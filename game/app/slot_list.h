// The list of story save slots the title and the save menu show.
#pragma once

#include "containers.h"
#include "save_data.h"
#include "surface.h"

// nCount rows of 16 dots from slot nTop on, in a text window of the 16-dot text object at
// (x, y), 320 dots wide: a one-dot line of colour 240 under every row but the last, and in
// each row that is a slot its number (from 1) at x + 16 and its save date at x + 64.
void DrawSlotList(DDSURFACEDATA* lpDst, int x, int y, const cVector<cSaveSlotInfo>& headers, int nTop, int nCount);
